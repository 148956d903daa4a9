# The runner as a person uses it: --help explains the options, an unknown
# option is named, the temporary folder goes under $TMPDIR and is removed
# even when the script fails, --keep keeps it and says where, --app-version
# sets what GetAppVersion answers; a script that is neither Lua nor Python
# is refused, naming what it runs.
# The same runner, and the other one (RUNNER6) when given: what a script
# that calls a name `reaper` does not hold is told.
#   cmake -DRUNNER=<ko_reascript> [-DRUNNER6=<ko_reascript_6>] -DWORK=<empty dir> -P check_runner.cmake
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

# A script that calls a name `reaper` does not hold dies of Lua's own error,
# and the runner adds one line naming why the name is missing: a REAPER
# function the test host does not model, or a function of the Lua module the
# script did not require; nothing for any other name, nor for a name only
# asked after (a case's last field: the line added, - for none). The list functions the extension also registers answer
# nothing without the module: a script that dies after calling one is told
# the same. On each runner given (Lua 5.4 and 5.3 word their errors apart).
set(plugins "local p = reaper.GetResourcePath() .. '/UserPlugins/'\npackage.cpath = p .. '?.so;' .. p .. '?.dll'\n")
set(cases
  "reaper.NoSuchFunction()|field 'NoSuchFunction'|-"
  "reaper.GetThemeColor(nil)|field 'GetThemeColor'|reaper.GetThemeColor: not modelled by the test host"
  "reaper:GetThemeColor()|method 'GetThemeColor'|reaper.GetThemeColor: not modelled by the test host"
  "reaper.defer(function() reaper.GetThemeColor(nil) end)|field 'GetThemeColor'|reaper.GetThemeColor: not modelled by the test host"
  "reaper.KO_GetMediaItemPeakList(nil)|field 'KO_GetMediaItemPeakList'|reaper.KO_GetMediaItemPeakList: comes from the Lua module: require it"
  "local items = reaper.KO_GetMediaItemList(0)\nprint(#items)|local 'items'|reaper.KO_GetMediaItemList: comes from the Lua module: require it"
  "reaper.KO_GetMediaItemList(0)\nreaper.NoSuchFunction()|field 'NoSuchFunction'|-"
  "if not reaper.GetThemeColor then error('no theme here') end|no theme here|-"
  "local nothing = {}\nlocal _ = reaper.GetThemeColor\nnothing.GetThemeColor()|field 'GetThemeColor'|-")
foreach(runner "${RUNNER}" "${RUNNER6}")
  if(NOT runner)
    continue()
  endif()
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 script)
    list(GET case 1 message)
    list(GET case 2 note)
    if(note STREQUAL "-")  # none
      set(note "")
    endif()
    file(WRITE "${WORK}/missing.lua" "${script}\n")
    execute_process(COMMAND "${runner}" "${WORK}/missing.lua" RESULT_VARIABLE status ERROR_VARIABLE err)
    string(REGEX MATCHALL "\nreaper[.][A-Za-z_]+: [^\n]*" notes "\n${err}")
    string(STRIP "${notes}" notes)
    string(FIND "${err}" "${message}" at)
    if(NOT status EQUAL 1 OR at EQUAL -1 OR NOT notes STREQUAL note OR (note AND NOT err MATCHES "${note}\n$"))
      message(FATAL_ERROR "${runner} on ${script}: ${status}, note [${notes}], expected [${note}]\n${err}")
    endif()
  endforeach()
  # required, the module's functions are there; the next name is a REAPER one
  file(WRITE "${WORK}/missing.lua" "${plugins}require('reaper_KORVANE_ORCHID')\nreaper.KO_GetMediaItemList(0)\n"
             "reaper.GetThemeColor(nil)\n")
  execute_process(COMMAND "${runner}" "${WORK}/missing.lua" RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "\nreaper.GetThemeColor: not modelled by the test host\n$"
     OR err MATCHES "KO_GetMediaItemList:")
    message(FATAL_ERROR "${runner} with the module: ${status}\n${err}")
  endif()
endforeach()

# os.exit(n) ends the run with n, and the temporary folder goes too.
file(WRITE "${WORK}/exits.lua" "print(sim.tmpdir)\nos.exit(3)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp "${RUNNER}" "${WORK}/exits.lua"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB left "${WORK}/tmp/ko_reascript_*")
list(REMOVE_ITEM left ${kept})
if(NOT status EQUAL 3 OR NOT out MATCHES "${WORK}/tmp/ko_reascript_" OR left)
  message(FATAL_ERROR "os.exit(3): ${status}, left ${left}\n${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
