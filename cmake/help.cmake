# Help.chm in the program folder, compiled from data/help/ with chmcmd (Debian's fp-utils).
find_program(NARVIL_CHMCMD chmcmd)
if(NOT NARVIL_CHMCMD)
  message(FATAL_ERROR "chmcmd, the help compiler, is missing: install Debian's fp-utils "
                      "(bash scripts/setup.sh installs everything the build needs)")
endif()
find_program(NARVIL_ICONV iconv REQUIRED)

file(GLOB help_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*.html ${CMAKE_SOURCE_DIR}/data/help/*.hh?
     ${CMAKE_SOURCE_DIR}/data/help/*.css)
add_custom_command(
  OUTPUT ${NARVIL_DIST}/Help.chm
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/data/help -DWORK=${CMAKE_BINARY_DIR}/help
          -DOUT=${NARVIL_DIST}/Help.chm -DCHMCMD=${NARVIL_CHMCMD} -DICONV=${NARVIL_ICONV}
          -P ${CMAKE_SOURCE_DIR}/cmake/compile_help.cmake
  DEPENDS ${help_sources} ${CMAKE_SOURCE_DIR}/cmake/compile_help.cmake
  COMMENT "Compiling the help file Help.chm")
add_custom_target(narvil_help DEPENDS ${NARVIL_DIST}/Help.chm)
add_dependencies(narvil_dist narvil_help)
