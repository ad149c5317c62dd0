# cmake -DSOURCE=data/help -DWORK=<scratch folder> -DOUT=<Help.chm> -DCHMCMD=... -DICONV=... -P compile_help.cmake
# The sources are UTF-8; a Russian help project is compiled from Windows-1251 files, which its pages
# and contents declare, so each is converted into the scratch folder first.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB sources ${SOURCE}/*.html ${SOURCE}/*.hhp ${SOURCE}/*.hhc ${SOURCE}/*.css)
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  execute_process(COMMAND ${ICONV} -f UTF-8 -t WINDOWS-1251 ${source}
                  OUTPUT_FILE ${WORK}/${name} RESULT_VARIABLE failed ERROR_VARIABLE why)
  if(failed)
    message(FATAL_ERROR "${source}: cannot convert to Windows-1251: ${why}")
  endif()
endforeach()
execute_process(COMMAND ${CHMCMD} --verbosity 1 Help.hhp WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed OR NOT EXISTS ${WORK}/Help.chm)
  message(FATAL_ERROR "chmcmd could not compile the help file:\n${log}")
endif()
if(log MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "chmcmd reported problems in the help sources:\n${log}")
endif()
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})
file(COPY_FILE ${WORK}/Help.chm ${OUT})
