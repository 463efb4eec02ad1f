# Read by ctest before it runs: one test for each suite of the test binary, named after the suite.
# A binary that cannot list its tests gives one test that fails, never an empty run.
#
# The longest suites run as several tests, SUITE/K of N each: gtest's sharding gives slice K every
# N-th case of the suite from the K-th, so the slices together run each case once and the cores
# share them. A suite's cases must be many for its slices to be even: a suite of one case a
# container, not one case over all. ctest starts the slices first, those of the suites given the
# most slices (the longest) before the others, so that a small machine does not end on one alone.
set(slices Conformance=6 Sizes=4 Readme=3 Caps/MemoryLadder=3)
execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  add_test(tarvos_tests_list ${TEST_EXECUTABLE} --gtest_list_tests)
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends its name with a dot; a test's is indented.
  if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
    continue()
  endif()
  set(suite ${CMAKE_MATCH_1})
  list(APPEND suites ${suite})
  set(count 1)
  foreach(entry IN LISTS slices)
    if(entry MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
      set(count ${CMAKE_MATCH_2})
    endif()
  endforeach()
  # A suite with a skipped test still passes or fails by the others: gtest names the skipped one.
  if(count EQUAL 1)
    add_test(${suite} ${TEST_EXECUTABLE} --gtest_filter=${suite}.* --gtest_also_run_disabled_tests)
    set_tests_properties(${suite} PROPERTIES WORKING_DIRECTORY ${TEST_DIRECTORY})
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(k RANGE ${last})
    math(EXPR n "${k} + 1")
    set(name "${suite}/${n}of${count}")
    add_test(${name} ${TEST_EXECUTABLE} --gtest_filter=${suite}.* --gtest_also_run_disabled_tests)
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${TEST_DIRECTORY} COST ${count}000
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${k}")
  endforeach()
endforeach()
# A suite named above that the binary no longer has would quietly run unsliced under a new name:
# a test that fails says so.
foreach(entry IN LISTS slices)
  string(REGEX REPLACE "=.*" "" suite "${entry}")
  list(FIND suites ${suite} found)
  if(found EQUAL -1)
    add_test(no_suite_${suite}_to_slice ${TEST_EXECUTABLE} --gtest_list_tests)
    set_tests_properties(no_suite_${suite}_to_slice PROPERTIES WILL_FAIL ON)
  endif()
endforeach()
