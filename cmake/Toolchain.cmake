# Finds JUCE, and defines zelvy_options: the compiler flags and JUCE settings of everything built here.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(ZELVY_JUCE_DIR)
    add_subdirectory("${ZELVY_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED) # Debian's package is not found when asked for by version.
endif()

add_library(zelvy_options INTERFACE)
target_include_directories(zelvy_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(zelvy_options INTERFACE juce::juce_recommended_warning_flags)

target_compile_definitions(zelvy_options INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0 # It would cover the zoom-in button.
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0 # Keeps the host's list to our parameters and the bypass.
    JUCE_WEB_BROWSER=0
    # The tests run the message loop a little at a time. They link the plug-in's own objects, so this reaches the
    # plug-in too, where it makes some of JUCE's "async" boxes wait for the user unless they are given a callback.
    JUCE_MODAL_LOOPS_PERMITTED=$<BOOL:${ZELVY_BUILD_TOOLS}>)

if(NOT MSVC)
    # A fused multiply-add rounds differently, and the float32 arithmetic is the product's sound.
    target_compile_options(zelvy_options INTERFACE -ffp-contract=off)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # A single "unique" symbol would keep the plug-in in memory after the host has unloaded it.
    target_compile_options(zelvy_options INTERFACE -fno-gnu-unique)

    # GCC 12 mistakes the iterators that juce::ListenerList keeps on the stack for dangling pointers.
    target_compile_options(zelvy_options INTERFACE -Wno-dangling-pointer)
endif()

if(ZELVY_WARNINGS_AS_ERRORS)
    target_compile_options(zelvy_options INTERFACE $<IF:$<BOOL:${MSVC}>,/WX,-Werror>)
endif()

if(ZELVY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(zelvy_options INTERFACE ${sanitizers} -O1 -g1 -fno-omit-frame-pointer)
    target_link_options(zelvy_options INTERFACE ${sanitizers})
else()
    target_link_libraries(zelvy_options INTERFACE juce::juce_recommended_config_flags)
endif()
