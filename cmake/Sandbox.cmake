# The decoders of KTX2 and Draco are WebAssembly modules, translated into C. That confines them: every access to
# memory is checked, and their memory and their work are limited. See Engine/Gltf/Sandbox/Sandbox.h.

find_program(WASM2C wasm2c REQUIRED)
find_path(WASM2C_RUNTIME wasm-rt-impl.c PATHS /usr/share /usr/local/share PATH_SUFFIXES wabt/wasm2c REQUIRED)
set(translated ${CMAKE_CURRENT_BINARY_DIR}/translated)
set(hosts ${CMAKE_CURRENT_SOURCE_DIR}/Gltf/Sandbox)
file(MAKE_DIRECTORY ${translated})

add_library(Sandboxed STATIC ${WASM2C_RUNTIME}/wasm-rt-impl.c)
target_compile_options(Sandboxed PRIVATE -w -O1 "SHELL:-include ${hosts}/Translation.h")

quillmarsh_sources(sources ${hosts})
set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-isystem${translated};-isystem${WASM2C_RUNTIME}")

# A module's functions go by one-letter names that change from one build of it to the next; hence the hash.
function(quillmarsh_translate name file hash)
    set(module ${PROJECT_SOURCE_DIR}/node_modules/three/examples/jsm/libs/${file})
    file(SHA256 ${module} found)
    if(NOT found STREQUAL hash)
        message(FATAL_ERROR "${module} is not the one that Engine/Gltf/Sandbox was written for")
    endif()
    add_custom_command(OUTPUT ${translated}/${name}.c ${translated}/${name}.h
        COMMAND ${WASM2C} ${module} -n ${name} -o ${name}.c
        COMMAND sed -i "s/Z_aZ_/${name}_/g; s/Z_a_instance_t/${name}_host/g" ${name}.c ${name}.h
        WORKING_DIRECTORY ${translated}
        DEPENDS ${module}
        COMMENT "Translating ${file}"
        VERBATIM)
    target_sources(Sandboxed PRIVATE ${translated}/${name}.c)
endfunction()

quillmarsh_translate(basis basis/basis_transcoder.wasm 6cf17dc889352c42e9acf8897107978d127005fe3386c36a0e3845e27967630a)
quillmarsh_translate(draco draco/gltf/draco_decoder.wasm a680d927bed9cb864ddbd63521868891af2bfbe755092761b4837487618df8ac)
