# Read by ctest before it runs: one test for each suite of the test binary, named after the suite.
# A binary that cannot list its tests gives one test that fails, never an empty run.
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  add_test(tarvos_tests_list ${TEST_EXECUTABLE} --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot; a test's is indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    set(suite ${CMAKE_MATCH_1})
    add_test(${suite} ${TEST_EXECUTABLE} --gtest_filter=${suite}.* --gtest_also_run_disabled_tests)
    # A suite with a skipped test still passes or fails by the others: gtest names the skipped one.
    set_tests_properties(${suite} PROPERTIES WORKING_DIRECTORY ${TEST_DIRECTORY})
  endif()
endforeach()
