# The Lua scripts run through the ReaScript runner: the tests, item scripts
# written as script writers write them, the examples, each on both
# deliverables; the two ways a script is stopped; the run without the
# companion; the other generation's module. On a cross build they run
# through its emulator (Wine), under a label.
function(ko_lua_tests label)
  set(lua ${CMAKE_SOURCE_DIR}/tests/lua)
  set(names "")
  file(GLOB tests CONFIGURE_DEPENDS ${lua}/test_*.lua)
  file(GLOB scripts CONFIGURE_DEPENDS ${lua}/scripts/item_*.lua)
  file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.lua)
  foreach(kind lua:tests script:scripts example:examples)
    string(REPLACE ":" ";" pair ${kind})
    list(GET pair 0 prefix)
    list(GET pair 1 list)
    foreach(script ${${list}})
      get_filename_component(name ${script} NAME_WE)
      add_test(NAME ${prefix}7.${name} COMMAND ko_reascript_7 ${script})
      add_test(NAME ${prefix}6.${name} COMMAND ko_reascript_6 ${script})
      list(APPEND names ${prefix}7.${name} ${prefix}6.${name})
    endforeach()
  endforeach()

  add_test(NAME script7.runaway_defer COMMAND ko_reascript_7 ${lua}/scripts/runaway_defer.lua)
  set_tests_properties(script7.runaway_defer PROPERTIES PASS_REGULAR_EXPRESSION "still defers after 50 cycles")
  add_test(NAME script7.missing_function COMMAND ko_reascript_7 ${lua}/scripts/missing_function.lua)
  set_tests_properties(script7.missing_function PROPERTIES
    PASS_REGULAR_EXPRESSION "reaper.Undo_CanUndo2: the test host lacks this REAPER function")

  # Without the companion every operation behaves the same; codes read as 0.
  add_test(NAME lua7.no_companion COMMAND ko_reascript_7 --no-companion ${lua}/no_companion.lua)
  add_test(NAME lua6.no_companion COMMAND ko_reascript_6 --no-companion ${lua}/no_companion.lua)
  # The deliverable of the other generation than the host: its Lua module
  # refuses to open and says which file fits.
  add_test(NAME lua7.other_generation COMMAND ko_reascript_7 --extension $<TARGET_FILE:korvane_orchid_6>
           ${lua}/other_generation.lua)
  add_test(NAME lua6.other_generation COMMAND ko_reascript_6 --extension $<TARGET_FILE:korvane_orchid_7>
           ${lua}/other_generation.lua)
  list(APPEND names script7.runaway_defer script7.missing_function lua7.no_companion lua6.no_companion
       lua7.other_generation lua6.other_generation)

  # sim.skip: what this test host cannot do (on Windows: tone files other
  # than WAV, which it writes with its own writer)
  set_tests_properties(${names} PROPERTIES SKIP_RETURN_CODE 77)
  if(label)
    set_tests_properties(${names} PROPERTIES LABELS ${label})
  endif()
endfunction()
