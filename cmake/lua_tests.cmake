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
  foreach(kind lua:tests script:scripts)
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

  # An example uses no sim, as a user runs it in REAPER: its test
  # (tests/examples/<name>.lua) builds a project with sim, runs the example on
  # it and checks what it did. Each example also runs on an empty project,
  # as on a first try, and ends without an error there.
  file(GLOB examples CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.lua)
  foreach(example ${examples})
    get_filename_component(name ${example} NAME_WE)
    set(wrapper ${CMAKE_SOURCE_DIR}/tests/examples/${name}.lua)
    if(NOT EXISTS ${wrapper})
      message(FATAL_ERROR "examples/${name}.lua has no test: tests/examples/${name}.lua")
    endif()
    add_test(NAME example7.${name} COMMAND ko_reascript_7 ${wrapper} ${example})
    add_test(NAME example6.${name} COMMAND ko_reascript_6 ${wrapper} ${example})
    add_test(NAME example7.empty_project.${name} COMMAND ko_reascript_7 ${example})
    list(APPEND names example7.${name} example6.${name} example7.empty_project.${name})
  endforeach()
  # the README's first run
  set_tests_properties(example7.empty_project.list_items PROPERTIES PASS_REGULAR_EXPRESSION "The project has no items")

  add_test(NAME script7.runaway_defer COMMAND ko_reascript_7 ${lua}/scripts/runaway_defer.lua)
  set_tests_properties(script7.runaway_defer PROPERTIES PASS_REGULAR_EXPRESSION "still defers after 50 cycles")
  add_test(NAME script7.missing_function COMMAND ko_reascript_7 ${lua}/scripts/missing_function.lua)
  set_tests_properties(script7.missing_function PROPERTIES
    PASS_REGULAR_EXPRESSION "\\(field 'Undo_CanUndo2'\\)\nstack traceback:.*\nreaper.Undo_CanUndo2: not modelled by the test host")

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
