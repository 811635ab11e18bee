# What the installation carries besides the programs and their data: the compressed
# manual pages and the bash completion of tavi-cli. (The copyright, the changelog and the
# lintian overrides are debian/'s.) Included from packaging/CMakeLists.txt.

find_program(GZIP gzip REQUIRED)
set(bash_completion ${CMAKE_CURRENT_SOURCE_DIR}/tavi-cli.bash-completion)

# A file compressed the way Debian compresses documentation: -9, no name or time
# stamp inside, so that the same text always gives the same bytes.
function(tavi_gzipped_file source compressed)
  get_filename_component(folder ${compressed} DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" copy ${compressed})
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
endfunction()

set(debian_files)
foreach(language_folder IN ITEMS "" /ja)
  foreach(page tavi tavi-cli tavi-report)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man${language_folder}/${page}.1.gz)
    tavi_gzipped_file(${CMAKE_CURRENT_SOURCE_DIR}/man${language_folder}/${page}.1 ${compressed})
    install(FILES ${compressed} DESTINATION share/man${language_folder}/man1 COMPONENT program)
    list(APPEND debian_files ${compressed})
  endforeach()
endforeach()

add_custom_target(tavi_debian_files ALL DEPENDS ${debian_files})

install(FILES ${bash_completion} DESTINATION share/bash-completion/completions RENAME tavi-cli COMPONENT program)
