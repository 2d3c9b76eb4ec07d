# Every source file in the current folder and below it.
function(brindle_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ as the library brindle_<name>.
#   USES     the folders below it in the house
#   PRIVATE  outside libraries that its headers do not show
#   PRECOMPILED  the header set it is compiled with: base (the default) or game
function(brindle_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "USES;PRIVATE")
    brindle_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND brindle_)
    if(NOT sources)
        add_library(brindle_${name} INTERFACE)
        target_link_libraries(brindle_${name} INTERFACE brindle_base ${arg_USES})
        return()
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED base)
    endif()
    add_library(brindle_${name} STATIC ${sources})
    target_link_libraries(brindle_${name} PUBLIC brindle_base ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(brindle_${name} REUSE_FROM brindle_precompiled_${arg_PRECOMPILED})
endfunction()

# A set of headers that is compiled once and shared by many targets.
function(brindle_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/precompiled_${name}.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    add_library(brindle_precompiled_${name} OBJECT ${empty})
    target_link_libraries(brindle_precompiled_${name} PRIVATE brindle_base ${arg_LINKS})
    target_precompile_headers(brindle_precompiled_${name} PRIVATE ${arg_HEADERS})
    # A precompiled header remembers the absolute paths of the headers in it. Made in another checkout and handed
    # back by the compiler cache, it makes every header it holds count as a second file, defined twice; so it is
    # cached only for the folder it was made in.
    if(CCACHE)
        set_target_properties(brindle_precompiled_${name} PROPERTIES CXX_COMPILER_LAUNCHER
                              "env;CCACHE_HASHDIR=1;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE}")
    endif()
endfunction()
