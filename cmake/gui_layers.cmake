# The window folders' layers. Every folder of src/gui is a library that links only the
# folders below it. The whole source tree is on the include path (the core's headers are
# reached as "core/..."), so an include path alone cannot hide a folder above: instead
# each library sees, before anything else, a folder of stand-in headers, one for every
# header of the window folders it does not link, that stops the compiler with an error
# naming the include that goes up.

set(TAVI_GUI_FOLDERS platform forms entry results store shell)

# The window folders that TARGET links, directly or through the libraries it links.
function(tavi_gui_linked_folders target result)
  set(folders)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link MATCHES "^tavi_gui_(.+)$" AND CMAKE_MATCH_1 IN_LIST TAVI_GUI_FOLDERS)
      list(APPEND folders ${CMAKE_MATCH_1})
      tavi_gui_linked_folders(${link} below)
      list(APPEND folders ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${result} ${folders} PARENT_SCOPE)
endfunction()

# Call after the library's target_link_libraries: every header of a window folder that
# the library neither is nor links gets a stand-in that fails the build.
function(tavi_gui_forbid_upward_includes target folder)
  tavi_gui_linked_folders(${target} allowed)
  list(APPEND allowed ${folder})
  list(JOIN allowed ", " allowed_text)
  # Written anew each time, so that a folder linked since leaves no stand-ins behind.
  set(guard_dir ${CMAKE_CURRENT_BINARY_DIR}/forbidden_includes)
  file(REMOVE_RECURSE ${guard_dir})
  foreach(other IN LISTS TAVI_GUI_FOLDERS)
    if(other IN_LIST allowed)
      continue()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src/gui/${other}
         ${PROJECT_SOURCE_DIR}/src/gui/${other}/*.h)
    foreach(header IN LISTS headers)
      file(WRITE ${guard_dir}/gui/${other}/${header}
           "#error \"gui/${folder} includes gui/${other}/${header}: it may include only the window folders it links (${allowed_text})\"\n")
    endforeach()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${guard_dir})
endfunction()
