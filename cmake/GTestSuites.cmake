# Registers each test suite of a GoogleTest executable as one CTest test with a process of its own:
# the cases of a suite share one start of the executable and the suite's SetUpTestSuite fixture.
# The suites are read from the executable each time ctest starts, so a rebuilt executable brings
# its new suites along.
function(pelmora_add_test_suites target)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    string(CONFIGURE [==[
set(executable "$<TARGET_FILE:@target@>")
execute_process(COMMAND "@CMAKE_COMMAND@" -E env QT_QPA_PLATFORM=offscreen "${executable}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    add_test(@target@.listing "@CMAKE_COMMAND@" -E false)
    message(WARNING "@target@ could not list its tests (${result})")
    return()
endif()
# A suite's line stands at the start, its cases' lines are indented below it. A suite may take five
# minutes a case, half an hour at most; the suites with the most cases start first.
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
foreach(suite IN LISTS suites)
    math(EXPR timeout "${cases_${suite}} * 300")
    if(timeout GREATER 1800)
        set(timeout 1800)
    endif()
    add_test("${suite}" "${executable}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${timeout} COST ${cases_${suite}})
endforeach()
]==] content @ONLY)
    file(GENERATE OUTPUT "${script}" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
