# GoogleTest is built from the sources Debian ships, so the native, sanitizer and
# cross builds all compile it with their own compiler and flags.
set(QUILLA_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QUILLA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest's own sources do not build cleanly with our warning set. Like the tests'
# own sources (see quilla_add_test) they are compiled unoptimised.
foreach(gtest_target gtest gtest_main gmock gmock_main)
    if(TARGET ${gtest_target})
        target_compile_options(${gtest_target} PRIVATE -w $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
    endif()
endforeach()

# How many of a test folder's sources compile together as one unity source (see
# quilla_add_test): 1 compiles each on its own, 0 (the default) a whole folder as one.
set(QUILLA_TEST_UNITY_BATCH 0 CACHE STRING "Test sources compiled together as one unity source")

# quilla_test_environment(<var>): the environment every test runs in, for quilla_add_test
# and the tests added by hand.
function(quilla_test_environment var)
    set(environment "")
    # Under the emulator Mesa's default rasteriser JIT-compiles its shaders and draws on
    # a thread per core, which emulate poorly: the plain software rasteriser draws the
    # same frames (the tests read colours at points) with about a third less CPU.
    if(CMAKE_CROSSCOMPILING)
        list(APPEND environment "GALLIUM_DRIVER=softpipe")
    endif()
    # Natively it draws in the test's own thread: the tests already run one per core,
    # and a 320x240 frame split among a thread per core costs a quarter more CPU in
    # waking and waiting than it gains.
    list(APPEND environment "LP_NUM_THREADS=0")
    set(${var} "${environment}" PARENT_SCOPE)
endfunction()

# quilla_add_test(<name> SOURCES <files...> LIBS <targets...> [SHARDS <n>] [COST <seconds>])
# One test executable per source folder; CTest runs it as one test (under
# qemu-arm in the cross build, through CMAKE_CROSSCOMPILING_EMULATOR), or, with
# SHARDS, as n tests that each run every n-th of its cases (GoogleTest's sharding),
# so that a long folder runs in parallel and stays inside the time limit. COST is a
# test's (each shard's) rough time under the emulator: on a fresh build folder, with
# no times of an earlier run yet, CTest starts the costly tests first so that none of
# them starts last and runs on alone.
function(quilla_add_test name)
    cmake_parse_arguments(ARG "" "SHARDS;COST" "SOURCES;LIBS" ${ARGN})
    if(QUILLA_UNITY_REVERSE)
        list(REVERSE ARG_SOURCES)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} quilla_test_support GTest::gmock gtest_main)
    # The optimised builds compile a test program's own sources unoptimised: what it
    # tests comes from the libraries at the build's level, and GoogleTest's macros
    # compile a third faster than at -O1 (and half again faster than at -O2).
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O0>)
    # A test source spends most of its compile time parsing the same GoogleTest and
    # engine headers: a whole folder compiled as one unity source parses them once (a
    # third less CPU than batches of six; the 75 test programs still fill the cores).
    # File-local names must therefore not clash anywhere in a folder.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUILLA_TEST_UNITY_BATCH})
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    set(properties TIMEOUT 600 COST ${ARG_COST})
    quilla_test_environment(environment)
    # Tests of the game read the run's one placeholder title (see quilla_shared_title).
    if("quilla_placeholder" IN_LIST ARG_LIBS AND QUILLA_SHARED_TITLE_DIR)
        list(APPEND properties FIXTURES_REQUIRED shared_title)
        list(APPEND environment "QUILLA_SHARED_TITLE=${QUILLA_SHARED_TITLE_DIR}")
    endif()
    if(NOT ARG_SHARDS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ${properties} ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name})
        set_tests_properties(${name}_${shard} PROPERTIES ${properties}
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard};${environment}")
    endforeach()
endfunction()

# quilla_shared_title(): the placeholder title written once per test run, before every
# test that links the title's writer (the "shared_title" fixture): writing it takes
# minutes under the emulator, so the game's tests link it rather than each writing its
# own. The old one goes first, so that no file the writer stopped writing lingers.
function(quilla_shared_title)
    set(QUILLA_SHARED_TITLE_DIR ${CMAKE_BINARY_DIR}/shared-title PARENT_SCOPE)
    add_test(NAME shared_title_clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/shared-title)
    set_tests_properties(shared_title_clear PROPERTIES FIXTURES_SETUP shared_title_clear)
    # A cross build may name the machine's own quilla-title (the title is the same data
    # whoever writes it): under the emulator writing it costs a minute that every
    # whole-game test waits for.
    set(title_tool quilla-title)
    if(CMAKE_CROSSCOMPILING AND QUILLA_HOST_TITLE_TOOL)
        set(title_tool ${QUILLA_HOST_TITLE_TOOL})
    endif()
    add_test(NAME shared_title_write COMMAND ${title_tool} ${CMAKE_BINARY_DIR}/shared-title/Title)
    set_tests_properties(shared_title_write PROPERTIES TIMEOUT 600 COST 1000 FIXTURES_SETUP shared_title
        FIXTURES_REQUIRED shared_title_clear)
endfunction()
