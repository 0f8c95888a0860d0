# Run by ctest as it starts (see gtest_suites.cmake): reads the test binary's list of tests and adds
# a ctest case for each of its suites (Suite.*), or for each test (Suite.Case) of the suites in
# gtest_by_case. A binary not built yet, or one whose list cannot be read, becomes a failing case
# that says so, rather than a suite without its unit tests.
if(NOT EXISTS "${gtest_binary}")
  add_test(unit_tests_not_built sh -c "echo 'The test binary ${gtest_binary} is not built' >&2; exit 1")
  return()
endif()
execute_process(COMMAND "${gtest_binary}" --gtest_list_tests
                OUTPUT_VARIABLE gtest_list RESULT_VARIABLE gtest_status ERROR_VARIABLE gtest_error
                TIMEOUT 60)
if(NOT gtest_status EQUAL 0)
  string(REPLACE "'" "" gtest_error "${gtest_error}")
  add_test(unit_tests_unlisted sh -c "echo 'The test binary could not list its tests (${gtest_status}): ${gtest_error}' >&2; exit 1")
  return()
endif()

# Adds one ctest case that runs the tests the filter picks, with the labels and environment every
# case shares.
function(gtest_add name filter)
  add_test("${name}" "${gtest_binary}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES LABELS "${gtest_labels}" ENVIRONMENT "${gtest_environment}")
endfunction()

# The list: "Suite." lines, each followed by its "  Case" lines; a parameterised case or suite
# carries a "  # GetParam() = ..." or "  # TypeParam = ..." note, which is not part of its name.
string(REPLACE ";" "\\;" gtest_list "${gtest_list}")
string(REPLACE "\n" ";" gtest_lines "${gtest_list}")
set(suite "")
set(suite_by_case FALSE)
foreach(line IN LISTS gtest_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  if(line MATCHES "^([^ ]+)\\.[ ]*$")
    set(suite "${CMAKE_MATCH_1}")
    list(FIND gtest_by_case "${suite}" by_case_index)
    if(by_case_index EQUAL -1)
      set(suite_by_case FALSE)
      gtest_add("${suite}.*" "${suite}.*")
    else()
      set(suite_by_case TRUE)
    endif()
  elseif(suite_by_case AND line MATCHES "^  ([^ ]+)")
    gtest_add("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
