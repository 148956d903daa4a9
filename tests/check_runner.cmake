# The runner as a person uses it: --help explains the options, an unknown
# option is named, the temporary folder goes under $TMPDIR and is removed
# even when the script fails, --keep keeps it and says where, --app-version
# sets what GetAppVersion answers; a script that is neither Lua nor Python
# is refused, naming what it runs.
#   cmake -DRUNNER=<ko_reascript> -DWORK=<empty dir> -P check_runner.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/tmp")
execute_process(COMMAND "${RUNNER}" --help RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "--keep" OR NOT out MATCHES "--no-companion" OR NOT out MATCHES "TMPDIR"
   OR NOT out MATCHES "--app-version TEXT" OR NOT out MATCHES "default:[ \n]+7\\.27/linux-x86_64")
  message(FATAL_ERROR "--help: ${status}\n${out}")
endif()
execute_process(COMMAND "${RUNNER}" --louder x.lua RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "unknown option --louder")
  message(FATAL_ERROR "unknown option: ${status}\n${err}")
endif()
file(WRITE "${WORK}/fails.lua" "assert(sim.tmpdir:find(os.getenv('TMPDIR'), 1, true) == 1)\nerror('on purpose')\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp "${RUNNER}" "${WORK}/fails.lua"
                RESULT_VARIABLE status ERROR_VARIABLE err)
file(GLOB left "${WORK}/tmp/*")
if(NOT status EQUAL 1 OR NOT err MATCHES "on purpose" OR left)
  message(FATAL_ERROR "a failing script: ${status}, left ${left}\n${err}")
endif()
file(WRITE "${WORK}/ok.lua" "print('fine')\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp "${RUNNER}" --keep "${WORK}/ok.lua"
                RESULT_VARIABLE status ERROR_VARIABLE err)
file(GLOB kept "${WORK}/tmp/ko_reascript_*")
if(NOT status EQUAL 0 OR NOT kept OR NOT err MATCHES "kept in ${WORK}/tmp/ko_reascript_")
  message(FATAL_ERROR "--keep: ${status}, kept ${kept}\n${err}")
endif()
file(WRITE "${WORK}/script.eel" "Main_OnCommand(40289, 0);\n")
execute_process(COMMAND "${RUNNER}" "${WORK}/script.eel" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "Lua \\(\\.lua\\) and Python \\(\\.py\\) scripts only; EEL scripts are not run")
  message(FATAL_ERROR "an EEL script: ${status}\n${err}")
endif()
file(WRITE "${WORK}/version.lua" "assert(reaper.GetAppVersion() == arg[1], reaper.GetAppVersion())\n")
execute_process(COMMAND "${RUNNER}" --app-version "6.5/macOS-arm64" "${WORK}/version.lua" "6.5/macOS-arm64"
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--app-version: ${status}\n${err}")
endif()
execute_process(COMMAND "${RUNNER}" --app-version RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "--app-version needs a text" OR NOT err MATCHES "usage:")
  message(FATAL_ERROR "--app-version without a text: ${status}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
