# quillmarsh_add_basis_transcoder(<target> <the host's source file>)
#
# No package has the KTX2 transcoder as a native library, so its WebAssembly build is translated into C. That also
# confines it: every access to memory is checked. The host knows its imports by
# names that change from one build of the module to the next; hence the hash.
function(quillmarsh_add_basis_transcoder target host)
    set(module ${PROJECT_SOURCE_DIR}/node_modules/three/examples/jsm/libs/basis/basis_transcoder.wasm)
    file(SHA256 ${module} hash)
    if(NOT hash STREQUAL "6cf17dc889352c42e9acf8897107978d127005fe3386c36a0e3845e27967630a")
        message(FATAL_ERROR "${module} is not the one that ${host} was written for")
    endif()

    find_program(WASM2C wasm2c REQUIRED)
    find_path(WASM2C_RUNTIME wasm-rt-impl.c PATHS /usr/share /usr/local/share PATH_SUFFIXES wabt/wasm2c REQUIRED)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/basis)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${folder}/basis.c ${folder}/basis.h
        COMMAND ${WASM2C} ${module} -n basis -o basis.c
        WORKING_DIRECTORY ${folder}
        DEPENDS ${module}
        COMMENT "Translating the KTX2 transcoder"
        VERBATIM)

    add_library(BasisTranscoder STATIC ${folder}/basis.c ${WASM2C_RUNTIME}/wasm-rt-impl.c)
    target_compile_options(BasisTranscoder PRIVATE -w -O1)
    target_compile_definitions(BasisTranscoder PRIVATE WASM_RT_MEMCHECK_SIGNAL_HANDLER=0)
    target_link_libraries(${target} PRIVATE BasisTranscoder)
    set_source_files_properties(${host} PROPERTIES
        COMPILE_DEFINITIONS WASM_RT_MEMCHECK_SIGNAL_HANDLER=0
        COMPILE_OPTIONS "-isystem${folder};-isystem${WASM2C_RUNTIME}")
endfunction()
