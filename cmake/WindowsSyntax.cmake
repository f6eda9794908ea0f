# The target windows-syntax parses the plug-in's sources as Windows code, so that those branches can't rot.
# A branch for another version of JUCE than the one in use is not parsed.

set(definitions "$<FILTER:$<TARGET_PROPERTY:Zelvy,COMPILE_DEFINITIONS>,EXCLUDE,^(LINUX=1)?$>")
set(checks)

foreach(source IN LISTS zelvy_sources)
    set(check "${PROJECT_BINARY_DIR}/windows-syntax/${source}")
    add_custom_command(OUTPUT "${check}"
        COMMAND x86_64-w64-mingw32-g++-posix -std=c++17 -fsyntax-only -Wall -Wextra -Werror
            "-D$<JOIN:${definitions},;-D>" -I "${PROJECT_SOURCE_DIR}" -isystem "${JUCE_MODULES_DIR}"
            "-I$<JOIN:$<TARGET_PROPERTY:zelvy_fonts,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
            "${PROJECT_SOURCE_DIR}/${source}"
        COMMENT "Checking ${source} for Windows"
        COMMAND_EXPAND_LISTS VERBATIM)
    set_source_files_properties("${check}" PROPERTIES SYMBOLIC TRUE)
    list(APPEND checks "${check}")
endforeach()

add_custom_target(windows-syntax DEPENDS ${checks})
add_dependencies(windows-syntax zelvy_fonts)
