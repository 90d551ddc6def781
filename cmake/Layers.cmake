# The layers' faces. There is no include path to the top of the tree: a target reaches a
# header only through the face of a target it links, so a header from a layer above does not
# build.
#
# tlt_layer_headers(<target>) gives <target>, and whatever links it, the headers that sit
# directly in the current source folder (not in its subfolders), by their paths from the top
# of the tree ("world/map.h"). The face is a folder of links to them in the build tree.
function(tlt_layer_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(face ${PROJECT_BINARY_DIR}/layer-faces/${target})
  file(REMOVE_RECURSE ${face})
  file(MAKE_DIRECTORY ${face}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${face}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${face})
  else()
    target_include_directories(${target} PUBLIC ${face})
  endif()
endfunction()
