# Registers the test suites of a GoogleTest executable with CTest, a process for each suite or for
# each shard of a large one: the cases of a process share one start of the executable and the
# suite's SetUpTestSuite fixture.
# The suites are read from the executable each time ctest starts, so a rebuilt executable brings
# its new suites along.
function(pelmora_add_test_suites target)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    string(CONFIGURE [==[
set(executable "$<TARGET_FILE:@target@>")
execute_process(COMMAND "@CMAKE_COMMAND@" -E env QT_QPA_PLATFORM=offscreen "${executable}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    add_test(@target@.listing "@CMAKE_COMMAND@" -E false)
    message(WARNING "@target@ could not list its tests (${result}): ${errors}")
    return()
endif()
# A suite's line stands at the start, its cases' lines are indented below it.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
    elseif(line MATCHES "^  [A-Za-z_]" AND DEFINED suite)
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()
# A suite of more than four cases runs in shards of about four, side by side; each case may take
# five minutes. The tests with the most cases start first.
foreach(suite IN LISTS suites)
    math(EXPR shards "(${cases_${suite}} + 3) / 4")
    math(EXPR cases "(${cases_${suite}} + ${shards} - 1) / ${shards}")
    math(EXPR timeout "${cases} * 300")
    if(shards EQUAL 1)
        add_test("${suite}" "${executable}" "--gtest_filter=${suite}.*")
        set_tests_properties("${suite}" PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout} COST ${cases})
    else()
        math(EXPR last "${shards} - 1")
        foreach(shard RANGE ${last})
            math(EXPR number "${shard} + 1")
            set(name "${suite}.${number}-of-${shards}")
            add_test("${name}" "${executable}" "--gtest_filter=${suite}.*")
            set_tests_properties("${name}" PROPERTIES
                ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
                TIMEOUT ${timeout} COST ${cases})
        endforeach()
    endif()
endforeach()
]==] content @ONLY)
    file(GENERATE OUTPUT "${script}" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
