# The linker: mold where it is installed. Every test program links the whole game with
# its debug information, and mold links them several times faster than the GNU
# linker, natively and for 32-bit ARM alike. QUILLA_LINKER=default keeps the
# compiler's own. GCC's cross compilers look for the mold named by -fuse-ld only under
# their target's prefix, so there the linker is given as the folder holding mold's
# "ld" (-B), which is how mold stands in for GNU ld with any GCC.
set(QUILLA_LINKER "mold" CACHE STRING "The linker: mold, or default for the compiler's own")
if(QUILLA_LINKER STREQUAL "mold")
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=mold" QUILLA_LINKER_FUSE_LD_MOLD)
    if(QUILLA_LINKER_FUSE_LD_MOLD)
        add_link_options(-fuse-ld=mold)
    else()
        find_program(QUILLA_MOLD_AS_LD ld PATHS /usr/libexec/mold /usr/local/libexec/mold NO_DEFAULT_PATH)
        if(QUILLA_MOLD_AS_LD)
            get_filename_component(mold_folder "${QUILLA_MOLD_AS_LD}" DIRECTORY)
            check_linker_flag(CXX "-B${mold_folder}" QUILLA_LINKER_MOLD_FOLDER)
        endif()
        if(QUILLA_LINKER_MOLD_FOLDER)
            add_link_options("-B${mold_folder}")
        else()
            message(STATUS "mold is not usable here: linking with the compiler's own linker")
        endif()
    endif()
endif()
