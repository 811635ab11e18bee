# What the packages carry besides the programs and their data, laid out as Debian
# wants it: the copyright and the changelog in each package's documentation folder,
# compressed manual pages, the bash completion of tavi-cli and the lintian overrides.
# Included from packaging/CMakeLists.txt.

find_program(GZIP gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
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

set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog/changelog.Debian.gz)
tavi_gzipped_file(${changelog} ${changelog_gz})
list(APPEND debian_files ${changelog_gz})
add_custom_target(tavi_debian_files ALL DEPENDS ${debian_files})

# The copyright file in the machine-readable format: the licence from LICENSE and
# the year data's licence note as its text blocks (lines indented by one space, an
# empty line as " .").
function(tavi_copyright_block variable text)
  string(STRIP "${text}" text)
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${variable} " ${text}" PARENT_SCOPE)
endfunction()
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" permission)
string(SUBSTRING "${licence}" ${permission} -1 licence)
tavi_copyright_block(licence_text "${licence}")
file(READ ${PROJECT_SOURCE_DIR}/tools/yeardata/LICENSE-NOTE.md note)
string(REGEX REPLACE "^# [^\n]*\n" "" note "${note}")
tavi_copyright_block(year_data_note "${note}")
set(copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
configure_file(debian/copyright.in ${copyright} @ONLY)

# Each package documents itself: the same copyright and changelog in both.
install(FILES ${copyright} ${changelog_gz} DESTINATION share/doc/tavi COMPONENT program)
install(FILES ${copyright} ${changelog_gz} DESTINATION share/doc/tavi-data COMPONENT data)
install(FILES ${bash_completion} DESTINATION share/bash-completion/completions RENAME tavi-cli COMPONENT program)
install(FILES debian/tavi.lintian-overrides DESTINATION share/lintian/overrides RENAME tavi COMPONENT program)
install(FILES debian/tavi-data.lintian-overrides DESTINATION share/lintian/overrides RENAME tavi-data COMPONENT data)
