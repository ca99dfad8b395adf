# Each layer is a static library. Its headers are reachable only through a folder of its own
# in the build tree, handed on to the layers that link it: a layer that includes a header of a
# layer above it does not find it, so a wrong-direction include does not build.
function(kontorix_expose target folder source visibility)
    set(exposed ${CMAKE_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${exposed})
    if(NOT EXISTS ${exposed}/${folder})
        file(CREATE_LINK ${source} ${exposed}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${visibility} ${exposed})
endfunction()

# kontorix_layer(<target> <lower layer targets>...) for the folder of the calling CMakeLists.
function(kontorix_layer target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    kontorix_expose(${target} ${folder} ${CMAKE_CURRENT_SOURCE_DIR} PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KONTORIX_LAYERS ${target})
endfunction()
