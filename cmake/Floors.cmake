# Lists the C++ sources in and below the given folders.
function(quillmarsh_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quillmarsh_add_floor(<name> [<floors below>...])
#
# Makes the current folder a library. Its include path holds nothing but a link to the folder itself, so
# "<name>/Some.h" is found only by targets that stand on this floor and an include upwards does not compile.
function(quillmarsh_add_floor name)
    set(door ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door}/${name} SYMBOLIC)

    quillmarsh_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${door})
    target_link_libraries(${name} ${scope} ${ARGN})
endfunction()
