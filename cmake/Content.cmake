# The packaged data: authored assets and what the forges make. Programs find it beside their own folder.
set(QUILLMARSH_DATA_DIR ${PROJECT_BINARY_DIR}/share/quillmarsh)
set(QUILLMARSH_FONT_PACKAGES ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts)
add_custom_target(content ALL)

# quillmarsh_package(<target> <source> <name in the data folder> [<source> <name>]...)
function(quillmarsh_package target)
    set(copies)
    while(ARGN)
        list(POP_FRONT ARGN source name)
        add_custom_command(OUTPUT ${QUILLMARSH_DATA_DIR}/${name}
            COMMAND install -D -m 644 ${source} ${QUILLMARSH_DATA_DIR}/${name}
            DEPENDS ${source}
            COMMENT "Packaging ${name}"
            VERBATIM)
        list(APPEND copies ${QUILLMARSH_DATA_DIR}/${name})
    endwhile()
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(content ${target})
endfunction()

# quillmarsh_add_forge(<name> [LINK <libraries>...] [INPUTS <other folders that shape its output>...])
#
# Builds the current folder as the program forge-<name> and packages what it writes into the folder given as its
# argument. The result is kept in build/content under a hash of the sources, so all presets share one run and a
# forge runs again only when its code changes.
function(quillmarsh_add_forge name)
    cmake_parse_arguments(PARSE_ARGV 1 forge "" "" "LINK;INPUTS")
    quillmarsh_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(forge-${name} ${sources})
    target_link_libraries(forge-${name} PRIVATE ${forge_LINK})

    set(inputs)
    foreach(folder ${CMAKE_CURRENT_SOURCE_DIR} ${forge_INPUTS})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
        list(APPEND inputs ${files})
    endforeach()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.forged)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/run-forge $<TARGET_FILE:forge-${name}> ${PROJECT_SOURCE_DIR}/build/content
                ${QUILLMARSH_DATA_DIR} ${stamp} ${inputs}
        DEPENDS ${inputs}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Forging ${name}"
        VERBATIM)
    add_custom_target(content-${name} DEPENDS ${stamp})
    add_dependencies(content-${name} forge-${name})
    add_dependencies(content content-${name})
endfunction()
