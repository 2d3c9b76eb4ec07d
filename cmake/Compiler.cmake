set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Balancing and paths depend on exact float arithmetic: no fused operations, and never -ffast-math.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these inside std::string, std::vector and std::optional on correct code, and takes a weak handle
    # that reads its target only while it is alive for a use after free.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds
        -Wno-use-after-free)
endif()

# Entities find their components by counting bits: without this, every count is a library call.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    add_compile_options(-mpopcnt)
endif()

set(BRINDLE_SANITIZERS "" CACHE STRING "What to hand to -fsanitize=")
option(BRINDLE_FUZZ "Build the savegame fuzzer (clang with fuzzer-no-link among the sanitizers)" OFF)
if(BRINDLE_SANITIZERS)
    add_compile_options(-fsanitize=${BRINDLE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # GLM's vector and matrix operators are not inlined below -O2, and the sanitizers check every call and argument:
    # a fifth of the soak tests' time went there. Inlined they compute the same, in the same order.
    add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_INLINE)
    # The checkers' records of every check and global hold millions of addresses: in a position-independent program
    # the loader fixes each one up at every start, which took 0.3 s of each test program's run.
    add_link_options(-fsanitize=${BRINDLE_SANITIZERS} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache passes over every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
