# The ready program folder ${NARVIL_DIST}: the program, the archiver script Rar.exe and one packed
# sample archive per folder of data/. The target narvil_dist builds everything but the program,
# which is copied there each time it is linked.
#
# Help.chm: cmake/help.cmake, when present, is included at the end; it adds its own rule that
# writes ${NARVIL_DIST}/Help.chm and hooks it in with add_dependencies(narvil_dist <its target>).

add_custom_command(TARGET narvil POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NARVIL_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:narvil> ${NARVIL_DIST}/narvil
  COMMENT "Copying the program into the program folder")

# Any archiver that honours the program's two command lines can stand in for Rar.exe; this one
# hands them to 7-Zip unchanged. 7-Zip leaves a partial member when the archive is damaged, and the
# program reads whatever file it finds, so a failed extraction removes the member it was asked for
# (the last argument).
set(archiver_script ${CMAKE_BINARY_DIR}/generated/Rar.exe)
file(WRITE ${archiver_script} [=[#!/bin/sh
7zz "$@" && exit 0
status=$?
for member; do :; done
rm -f -- "$member"
exit $status
]=])
file(CHMOD ${archiver_script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
add_custom_command(
  OUTPUT ${NARVIL_DIST}/Rar.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${archiver_script} ${NARVIL_DIST}/Rar.exe
  DEPENDS ${archiver_script}
  COMMENT "Placing the archiver script")

set(dist_files ${NARVIL_DIST}/Rar.exe)
file(GLOB data_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
foreach(folder IN LISTS data_folders)
  if(NOT EXISTS ${folder}/index.txt)
    continue()
  endif()
  get_filename_component(archive ${folder} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.txt)
  add_custom_command(
    OUTPUT ${NARVIL_DIST}/${archive}.oop
    COMMAND narvil_pack ${folder} ${NARVIL_DIST}/${archive}.oop
    DEPENDS narvil_pack ${sources}
    COMMENT "Packing the sample archive ${archive}.oop")
  list(APPEND dist_files ${NARVIL_DIST}/${archive}.oop)
endforeach()

add_custom_target(narvil_dist ALL DEPENDS ${dist_files})

include(${CMAKE_SOURCE_DIR}/cmake/help.cmake OPTIONAL)
