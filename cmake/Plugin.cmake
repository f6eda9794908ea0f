# The plug-in's identity and formats. Hosts key their projects on the codes and the identifier: never change them.

set(zelvy_formats VST3)

if(ZELVY_AAX_SDK_DIR)
    if(NOT (WIN32 OR APPLE))
        message(FATAL_ERROR "AAX plug-ins can be built on Windows and macOS only.")
    endif()

    juce_set_aax_sdk_path("${ZELVY_AAX_SDK_DIR}")
    list(APPEND zelvy_formats AAX)
endif()

# Names the deliverable, and on Windows fills FileDescription and ProductName of its version resource.
if(WIN32)
    set(zelvy_deliverable VantorellZelvy)
else()
    set(zelvy_deliverable Zelvy)
endif()

juce_add_plugin(Zelvy
    FORMATS ${zelvy_formats}
    PRODUCT_NAME ${zelvy_deliverable}
    PLUGIN_NAME Zelvy
    COMPANY_NAME Vantorell
    DESCRIPTION "real-time audio manipulator"
    BUNDLE_ID com.vantorell.zelvy
    AAX_IDENTIFIER com.vantorell.zelvy
    PLUGIN_MANUFACTURER_CODE VNTL
    PLUGIN_CODE zlvy
    AAX_CATEGORY 0x30 # The SDK's bits for delay and modulation.
    VST3_CATEGORIES Fx Delay Modulation
    IS_SYNTH FALSE
    IS_MIDI_EFFECT FALSE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT FALSE
    DISABLE_AAX_BYPASS FALSE)

target_link_libraries(Zelvy PRIVATE juce::juce_audio_processors PUBLIC zelvy_options)

if(WIN32)
    # JUCE 7.0.5 gives plug-ins no version resource. Where a JUCE does, a second one would fail the link.
    configure_file(cmake/Version.rc.in Version.rc @ONLY)

    foreach(format IN LISTS zelvy_formats)
        get_target_property(sources Zelvy_${format} SOURCES)
        get_target_property(libraries Zelvy_${format} LINK_LIBRARIES)

        if(NOT "${sources};${libraries}" MATCHES "resources\\.rc|_rc_lib")
            target_sources(Zelvy_${format} PRIVATE "${PROJECT_BINARY_DIR}/Version.rc")
        endif()
    endforeach()
endif()

if(WIN32 AND TARGET Zelvy_AAX)
    # A DLL's export directory carries the name it was linked under; the host loads the .aaxplugin copy.
    set_target_properties(Zelvy_AAX PROPERTIES SUFFIX .aaxdll)
    add_custom_command(TARGET Zelvy_AAX POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -E copy
            "$<TARGET_FILE:Zelvy_AAX>" "$<TARGET_FILE_DIR:Zelvy_AAX>/${zelvy_deliverable}.aaxplugin"
        VERBATIM)
endif()

# Lets a program link the very objects that the plug-in is made of, JUCE's included, with matching settings.
add_library(zelvy_shared_code INTERFACE)
target_link_libraries(zelvy_shared_code INTERFACE Zelvy)
target_compile_definitions(zelvy_shared_code INTERFACE $<TARGET_PROPERTY:Zelvy,COMPILE_DEFINITIONS>)
target_include_directories(zelvy_shared_code INTERFACE $<TARGET_PROPERTY:Zelvy,INCLUDE_DIRECTORIES>)
