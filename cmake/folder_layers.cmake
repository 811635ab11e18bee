# The folders' layers. Every folder of src/core and of src/gui is a library, named
# tavi_<root>_<folder>, that links only the folders below it. The whole source tree is
# one include root (headers are reached as "core/..." and "gui/..."), so an include path
# alone cannot hide a folder above: instead each library sees, before anything else, a
# folder of stand-in headers, one for every header of the folders of its root that it
# does not link, that stops the compiler with an error naming the include that goes up.

set(TAVI_LAYER_FOLDERS_core platform settings entry chart reading results pair store report ranking)
set(TAVI_LAYER_FOLDERS_gui platform forms entry results store shell)

# The folders of ROOT that TARGET links, directly or through the libraries it links.
function(tavi_linked_folders target root result)
  set(folders)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  foreach(link IN LISTS links)
    if(link MATCHES "^tavi_${root}_(.+)$" AND CMAKE_MATCH_1 IN_LIST TAVI_LAYER_FOLDERS_${root})
      list(APPEND folders ${CMAKE_MATCH_1})
      tavi_linked_folders(${link} ${root} below)
      list(APPEND folders ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Call after the library's target_link_libraries: every header of a folder of ROOT that
# the library neither is nor links gets a stand-in that fails the build.
function(tavi_forbid_upward_includes target root folder)
  tavi_linked_folders(${target} ${root} allowed)
  list(APPEND allowed ${folder})
  list(JOIN allowed ", " allowed_text)
  # Written anew each time, so that a folder linked since leaves no stand-ins behind.
  set(guard_dir ${CMAKE_CURRENT_BINARY_DIR}/forbidden_includes/${target})
  file(REMOVE_RECURSE ${guard_dir})
  foreach(other IN LISTS TAVI_LAYER_FOLDERS_${root})
    if(other IN_LIST allowed)
      continue()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src/${root}/${other}
         ${PROJECT_SOURCE_DIR}/src/${root}/${other}/*.h)
    foreach(header IN LISTS headers)
      file(WRITE ${guard_dir}/${root}/${other}/${header}
           "#error \"${root}/${folder} includes ${root}/${other}/${header}: it may include only the folders it links (${allowed_text})\"\n")
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
endfunction()
