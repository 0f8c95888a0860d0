# The core compiled with em++: every folder of the stack, fmt and nlohmann-json as headers only, no
# other library. Debian's headers of both are reached through a folder that holds nothing else, so
# that no other system header can slip into the WebAssembly build.
set(fmt_headers ${CMAKE_BINARY_DIR}/fmt-headers)
file(MAKE_DIRECTORY ${fmt_headers})
file(CREATE_LINK /usr/include/fmt ${fmt_headers}/fmt SYMBOLIC)
add_library(fmt_header_only INTERFACE)
target_include_directories(fmt_header_only SYSTEM INTERFACE ${fmt_headers})
target_compile_definitions(fmt_header_only INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS fmt_header_only)
# nlohmann-json is headers only everywhere; it reaches the build the same way.
file(CREATE_LINK /usr/include/nlohmann ${fmt_headers}/nlohmann SYMBOLIC)
add_library(json_header_only INTERFACE)
target_include_directories(json_header_only SYSTEM INTERFACE ${fmt_headers})
add_library(nlohmann_json::nlohmann_json ALIAS json_header_only)

# The program's faults travel as exceptions, which em++ leaves out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(QUILLONS_TESTS OFF)
function(quillons_tests)
endfunction()

include_directories(src ${CMAKE_SOURCE_DIR})
foreach(folder ${QUILLONS_CORE})
  add_subdirectory(src/${folder})
endforeach()

add_executable(quillons_core_check tests/wasm/core_check.cpp)
target_link_libraries(quillons_core_check PRIVATE quillons_app)
# One file that node runs as it is.
target_link_options(quillons_core_check PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)

# The classic view of the page: the whole program with the browser as its console and printer.
add_subdirectory(src/platform/browser)
