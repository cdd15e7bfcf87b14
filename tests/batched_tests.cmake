# Run by ctest (through a test program's include file) before it schedules anything: lists the
# program's tests and hands ctest one case per batch of quick tests (in the program's order),
# and one case per test for the slow ones (tests/slow_tests.txt), which keep their own names and
# their costs.
#
# A test program starts a QApplication and loads the app's fonts before its first test: about
# 0.15 s under the sanitizers, more than most tests take. Run one process per test, that start
# was a sixth of the test stage; a batch pays it once. A failing batch names its failing tests in
# its output (ctest --output-on-failure), and `program --gtest_filter=Suite.Name` runs one alone.
#
# Input variables: ZIRVEL_BATCH_PROGRAM (the test program), ZIRVEL_BATCH_OUT (the generated list),
# ZIRVEL_SLOW_TESTS (tests/slow_tests.txt), ZIRVEL_BATCH_DIR (the working folder).

# A test the slow list gives two seconds or more runs alone. A batch ends at this many tests or
# at this many seconds by the list's figures (a test the list does not name counts as a tenth of
# a second), so that batches still spread over the cores.
set(alone_tenths 20)
set(batch_max_tests 60)
set(batch_max_tenths 80)

if(NOT EXISTS "${ZIRVEL_BATCH_PROGRAM}")
    get_filename_component(missing "${ZIRVEL_BATCH_PROGRAM}" NAME)
    add_test("${missing}_NOT_BUILT" "${ZIRVEL_BATCH_PROGRAM}")
    return()
endif()

if(EXISTS "${ZIRVEL_BATCH_OUT}"
   AND NOT "${ZIRVEL_BATCH_PROGRAM}" IS_NEWER_THAN "${ZIRVEL_BATCH_OUT}"
   AND NOT "${ZIRVEL_SLOW_TESTS}" IS_NEWER_THAN "${ZIRVEL_BATCH_OUT}"
   AND NOT "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${ZIRVEL_BATCH_OUT}")
    include("${ZIRVEL_BATCH_OUT}")
    return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${ZIRVEL_BATCH_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${ZIRVEL_BATCH_DIR}" TIMEOUT 60
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listing_result)
if(NOT listing_result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${ZIRVEL_BATCH_PROGRAM} failed (${listing_result}):\n"
        "${listing}\n${listing_errors}")
endif()

# The slow tests, by full name, with their seconds.
file(STRINGS "${ZIRVEL_SLOW_TESTS}" slow_lines REGEX "^[^#]")
foreach(line IN LISTS slow_lines)
    string(REGEX MATCH "^([^ ]+) [0-9]+ ([0-9.]+)" matched "${line}")
    if(matched)
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
        # In tenths of a second, as CMake counts in integers.
        string(REGEX MATCH "^([0-9]+)(\\.([0-9]))?" seconds "${CMAKE_MATCH_2}")
        set(tenth "${CMAKE_MATCH_3}")
        if(tenth STREQUAL "")
            set(tenth 0)
        endif()
        math(EXPR tenths "${CMAKE_MATCH_1} * 10 + ${tenth}")
        set("slow_${key}" "${tenths}")
    endif()
endforeach()

set(script "")
set(program "${ZIRVEL_BATCH_PROGRAM}")
get_filename_component(program_name "${program}" NAME)
string(REGEX REPLACE "^test_" "" program_name "${program_name}")
set(suite "")
set(batch "")
set(batch_first_suite "")
set(batch_last_suite "")
set(batch_count 0)
set(batch_tenths 0)
set(batch_names "")

# A batch is named by the suites it runs and its program: "Suite.* (app_core_auth)", or
# "First.* … Last.* (…)" when it runs several; a suite split over batches names each part once
# more with "#2", "#3"…
macro(zirvel_flush_batch)
    if(batch_count GREATER 0)
        set(case_name "${batch_first_suite}*")
        if(NOT batch_last_suite STREQUAL batch_first_suite)
            string(APPEND case_name " … ${batch_last_suite}*")
        endif()
        set(unique_name "${case_name} (${program_name})")
        set(part 1)
        list(FIND batch_names "${unique_name}" taken)
        while(taken GREATER -1)
            math(EXPR part "${part} + 1")
            set(unique_name "${case_name} #${part} (${program_name})")
            list(FIND batch_names "${unique_name}" taken)
        endwhile()
        list(APPEND batch_names "${unique_name}")
        string(REPLACE ";" ":" filter "${batch}")
        string(APPEND script
            "add_test([==[${unique_name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${unique_name}]==] PROPERTIES WORKING_DIRECTORY [==[${ZIRVEL_BATCH_DIR}]==]"
            " ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
    endif()
    set(batch "")
    set(batch_first_suite "")
    set(batch_count 0)
    set(batch_tenths 0)
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # "Suite." (a typed suite adds "  # TypeParam = …"), then "  Test" lines (a value-parameterised
    # test adds "  # GetParam() = …").
    string(REGEX REPLACE " +#.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}.")
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
        set(name "${suite}${CMAKE_MATCH_1}")
        if(CMAKE_MATCH_1 MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "${name}" key)
        set(tenths 1)
        if(DEFINED "slow_${key}")
            set(tenths "${slow_${key}}")
        endif()
        if(tenths GREATER_EQUAL alone_tenths)
            string(APPEND script
                "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${name}]==])\n"
                "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${ZIRVEL_BATCH_DIR}]==]"
                " ENVIRONMENT QT_QPA_PLATFORM=offscreen SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
            continue()
        endif()
        if(batch_count EQUAL 0)
            set(batch_first_suite "${suite}")
        endif()
        set(batch_last_suite "${suite}")
        list(APPEND batch "${name}")
        math(EXPR batch_count "${batch_count} + 1")
        math(EXPR batch_tenths "${batch_tenths} + ${tenths}")
        if(batch_count GREATER_EQUAL batch_max_tests OR batch_tenths GREATER_EQUAL batch_max_tenths)
            zirvel_flush_batch()
        endif()
    endif()
endforeach()
zirvel_flush_batch()

file(WRITE "${ZIRVEL_BATCH_OUT}" "${script}")
include("${ZIRVEL_BATCH_OUT}")
