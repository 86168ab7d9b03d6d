# quilla_module(<target>): makes a SHARED library target an application module, which
# exports CreateApp (platform/include/AppInterface.h) and nothing else: symbols are
# hidden by default and the version script keeps every other one local, including
# those of the static libraries linked in.
set(QUILLA_MODULE_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/module-exports.map)
function(quilla_module target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${QUILLA_MODULE_EXPORTS}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QUILLA_MODULE_EXPORTS})
endfunction()
