# Where ccache is installed (make test installs it), every compile goes through it, so that a build
# recompiles only the files whose text or flags changed, in this folder or in another clone of the
# project: the sanitized test build, the em++ core and the Python module cost minutes on two cores.
#
# A clone's own folder must not reach the cache's key. ccache writes the paths under the clone's
# root relative, and the debugging information names the root ".", so that an object compiled in
# one clone serves another, where its sources and its stack traces read the same.
option(QUILLONS_COMPILER_CACHE "Compile through ccache where it is installed" ON)
if(NOT QUILLONS_COMPILER_CACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()
find_program(QUILLONS_CCACHE ccache)
if(NOT QUILLONS_CCACHE)
  return()
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1 ${QUILLONS_CCACHE})
add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
