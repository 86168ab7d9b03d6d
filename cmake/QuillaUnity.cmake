# Unity builds of the libraries. A source spends most of its compile time parsing the
# same engine, standard and GL headers and compiling the same inline functions: a few
# sources of one folder compiled together as one translation unit do that once.
#
# Sources share a unity source only with sources of their own folder, in batches of
# QUILLA_UNITY_BATCH in their listed order. Which sources share one shifts as files
# come and go, so a file-local name (an anonymous namespace's or a static one) must not
# clash with one of another file anywhere in its folder: scripts/check-unity.sh builds
# every folder as one unity source, in both orders, to find such clashes (test folders
# too: QUILLA_TEST_UNITY_BATCH).
set(QUILLA_UNITY_BATCH 8 CACHE STRING
    "Library sources of one folder compiled together as one unity source (1: each on its own; 0: a whole folder)")
option(QUILLA_UNITY_REVERSE "List each folder's sources in reverse order in its unity sources (clash checks)" OFF)

# quilla_unity_by_folder(<target>...): the targets' sources in unity batches by folder.
function(quilla_unity_by_folder)
    if(QUILLA_UNITY_BATCH EQUAL 1)
        return()
    endif()
    foreach(target ${ARGN})
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        if(QUILLA_UNITY_REVERSE)
            # A unity source lists its sources in the target's order: reverse that.
            list(REVERSE sources)
            set_property(TARGET ${target} PROPERTY SOURCES ${sources})
        endif()
        set(counted_dirs "")
        foreach(source ${sources})
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
            get_filename_component(dir ${path} DIRECTORY)
            file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
            string(MAKE_C_IDENTIFIER "${folder}" key)
            if(NOT key IN_LIST counted_dirs)
                list(APPEND counted_dirs ${key})
                set(count_${key} 0)
            endif()
            set(batch 0)
            if(QUILLA_UNITY_BATCH GREATER 1)
                math(EXPR batch "${count_${key}} / ${QUILLA_UNITY_BATCH}")
            endif()
            math(EXPR count_${key} "${count_${key}} + 1")
            set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${key}_${batch}")
        endforeach()
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endforeach()
endfunction()
