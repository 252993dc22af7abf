# Everything that goes into an installation.
add_custom_target(product)

# Only what nearly every file needs: each header here is paid for by all of them.
set(common_headers <QDateTime> <QDialog> <QLabel> <QLayout> <QLineEdit> <QPushButton> <QStringList>
    <algorithm> <functional> <map> <memory> <optional> <variant> <vector>)
add_library(precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(precompiled PRIVATE ${common_headers})

add_library(precompiled_tests OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(precompiled_tests PRIVATE Qt6::Widgets GTest::gmock)
target_precompile_headers(precompiled_tests PRIVATE ${common_headers} <gmock/gmock.h>)

set(precompiled_header precompiled)

# Gives a target the C++ files under the folders, and the precompiled header.
function(torvi_sources target)
    foreach(folder ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(torvi_ship target)
    add_dependencies(product ${target})
    install(TARGETS ${target} DESTINATION .)
endfunction()

# A library that is loaded at run time and exports only the names of its folder's exports.map.
function(torvi_loadable target folder)
    set(exports ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/exports.map)
    add_library(${target} MODULE)
    torvi_sources(${target} ${folder})
    target_link_libraries(${target} PRIVATE ${ARGN})
    # Qt keeps pointers into a library's code, so it stays mapped after its last handle is freed.
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports} LINKER:-z,nodelete LINKER:-z,defs)
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${exports})
    torvi_ship(${target})
endfunction()
