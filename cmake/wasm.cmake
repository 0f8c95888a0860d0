# The core compiled with em++: fmt and nlohmann-json as headers only, no other library. Debian's
# headers of both are reached through a folder that holds nothing else, so that no other system
# header can slip into the WebAssembly build.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
file(CREATE_LINK /usr/include/fmt ${host_headers}/fmt SYMBOLIC)
add_library(fmt_header_only INTERFACE)
target_include_directories(fmt_header_only SYSTEM INTERFACE ${host_headers})
target_compile_definitions(fmt_header_only INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS fmt_header_only)
# nlohmann-json is headers only everywhere; it reaches the build the same way.
file(CREATE_LINK /usr/include/nlohmann ${host_headers}/nlohmann SYMBOLIC)
add_library(json_header_only INTERFACE)
target_include_directories(json_header_only SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS json_header_only)

# The program's faults travel as exceptions, which em++ leaves out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The core travels as LLVM bitcode to each module's link, which optimises the whole program for
# what that module needs: the calculator's for speed, the classic program's for size.
add_compile_options(-flto)
add_link_options(-flto)

# Each module's link optimises the whole core; the same inputs give the same files, which
# cmake/link_cache.sh keeps, as ccache keeps the objects (QUILLONS_COMPILER_CACHE covers both).
if(QUILLONS_COMPILER_CACHE AND NOT CMAKE_CXX_LINKER_LAUNCHER)
  set(CMAKE_CXX_LINKER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/link_cache.sh ${PROJECT_SOURCE_DIR})
endif()
