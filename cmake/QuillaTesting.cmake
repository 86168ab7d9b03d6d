# GoogleTest is built from the sources Debian ships, so the native, sanitizer and
# cross builds all compile it with their own compiler and flags.
set(QUILLA_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QUILLA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest's own sources do not build cleanly with our warning set.
foreach(gtest_target gtest gtest_main gmock gmock_main)
    if(TARGET ${gtest_target})
        target_compile_options(${gtest_target} PRIVATE -w)
    endif()
endforeach()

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
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} quilla_test_support GTest::gmock gtest_main)
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    if(NOT ARG_SHARDS)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 600 COST ${ARG_COST})
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}_${shard} COMMAND ${name})
        set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT 600 COST ${ARG_COST}
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
