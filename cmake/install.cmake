# The installed program: `cmake --install` and the Debian package lay it out under the prefix as
#   bin/narvil, bin/narvil_pack     the program and the packer for archives of one's own
#   lib/narvil/Rar.exe              the archiver script
#   share/narvil/                   the sample archives and Help.chm
# The program finds these from its own file, so the tree works wherever it is unpacked. The icon and
# the compressed man page are made by the build like the rest.

set(icon_folder ${CMAKE_BINARY_DIR}/generated/icons)
set(icon_files)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND icon_files ${icon_folder}/${size}x${size}/apps/ru.narvil.Narvil.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND narvil_icon_maker ${icon_folder}
  DEPENDS narvil_icon_maker
  COMMENT "Drawing the program's icon")

# The program shows the icon on its windows too (task bar, window switcher).
set(embedded_icon ${CMAKE_BINARY_DIR}/generated/program_icon.cpp)
add_custom_command(
  OUTPUT ${embedded_icon}
  COMMAND ${CMAKE_COMMAND} -DIN=${icon_folder}/48x48/apps/ru.narvil.Narvil.png -DOUT=${embedded_icon}
          -DNAME=kProgramIconPng -P ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
  DEPENDS ${icon_folder}/48x48/apps/ru.narvil.Narvil.png ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
  COMMENT "Embedding the program's icon"
  VERBATIM)
target_sources(narvil_app_archive PRIVATE ${embedded_icon})

set(man_page ${CMAKE_BINARY_DIR}/generated/narvil.1.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/data/desktop/narvil.1 ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/desktop/narvil.1
  COMMENT "Compressing the man page"
  VERBATIM)
add_custom_target(narvil_desktop_files ALL DEPENDS ${icon_files} ${man_page})

set(archives ${dist_files})
list(FILTER archives INCLUDE REGEX "\\.oop$")

install(TARGETS narvil narvil_pack RUNTIME DESTINATION bin)
install(PROGRAMS ${NARVIL_DIST}/Rar.exe DESTINATION lib/narvil)
install(FILES ${archives} ${NARVIL_DIST}/Help.chm DESTINATION share/narvil)
install(FILES data/desktop/ru.narvil.Narvil.desktop DESTINATION share/applications)
install(FILES data/desktop/ru.narvil.Narvil.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${icon_folder}/ DESTINATION share/icons/hicolor)
install(FILES ${man_page} DESTINATION share/man/man1)
