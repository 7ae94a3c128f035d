# Installs the build into a scratch prefix and builds a small program against the installed
# package, as the app's platform glue would, then runs it. In a cross build TOOLCHAIN names the
# toolchain file the consumer is built with and EMULATOR ("|"-separated) the program that runs it.
# A scratch folder of its own for each run, so that two test runs of one build (two ctest at
# once) do not build and run the consumer in each other's folder ("Text file busy").
string(RANDOM LENGTH 12 run)
set(WORK ${WORK}/${run})
set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
set(cross_args)
if(TOOLCHAIN)
  set(cross_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/consumer -G Ninja -DCMAKE_PREFIX_PATH=${prefix}
  ${cross_args}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "configuring against the installed package failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/consumer RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "building against the installed package failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefix}/lib ${emulator} ${WORK}/consumer/glue RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the program built against the package failed: ${rc}")
endif()
file(REMOVE_RECURSE ${WORK})
