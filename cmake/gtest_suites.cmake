# The GoogleTest binary as ctest cases, one for each test suite: a sanitized process of the test
# binary takes a good part of a second to start and to check for leaks at its exit, more than most
# cases take to run, so a case of its own for each test would spend most of the suite starting
# processes. The suites named in BY_CASE hold cases long enough to share out between processors,
# and keep a ctest case for each test.
#
# The list is read from the binary when ctest starts (in the script beside this one), so that a
# rebuilt binary brings its new tests without configuring again.
#   quillons_gtest_suites(TARGET [BY_CASE suite...] [LABELS label...] [ENVIRONMENT VAR=value...])
function(quillons_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BY_CASE;LABELS;ENVIRONMENT")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  # Bracket arguments carry the lists into the script as they are, semicolons and all.
  file(GENERATE OUTPUT ${script} CONTENT
"set(gtest_binary [==[$<TARGET_FILE:${target}>]==])
set(gtest_by_case [==[${arg_BY_CASE}]==])
set(gtest_labels [==[${arg_LABELS}]==])
set(gtest_environment [==[${arg_ENVIRONMENT}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/gtest_suites_add.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
