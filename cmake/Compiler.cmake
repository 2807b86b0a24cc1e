if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Quillmarsh needs clang 19 or later (g++ 12 frees temporaries inside co_await twice). "
                        "Use scripts/build or one of the presets.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
set(CMAKE_C_FLAGS_DEBUG "-O1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Every device must compute the same beach to the bit, and fused multiply-adds would differ by processor.
add_compile_options(-ffp-contract=off -fno-math-errno)
add_link_options(-fuse-ld=lld-19)

set(QUILLMARSH_WARNINGS
    -Werror -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough
    -Wfloat-conversion -Wimplicit-float-conversion -Wno-implicit-int-float-conversion
    -Wno-missing-field-initializers)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${QUILLMARSH_WARNINGS}>")

if(QUILLMARSH_SANITIZERS)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-fsanitize=${QUILLMARSH_SANITIZERS};-fno-sanitize-recover=all>")
    add_link_options(-fsanitize=${QUILLMARSH_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

if(QUILLMARSH_SANITIZERS)
    add_library(SanitizerHooks OBJECT cmake/SanitizerHooks.cpp)
    link_libraries(SanitizerHooks)
endif()
