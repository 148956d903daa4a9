# The robustness suite (tests/robust): every registered function called both
# ways with what a careless or hostile script sends, under hostile host
# states; the Lua module and the Python list exports likewise.
function(ko_robust_suite)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/robust/*.cpp)
  add_executable(ko_robust ${sources} $<TARGET_OBJECTS:ko_core> $<TARGET_OBJECTS:korvane_orchid_7_lua>)
  target_include_directories(ko_robust PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR} ${LUA54_INCLUDE})
  target_link_libraries(ko_robust PRIVATE ko_sim GTest::gtest GTest::gtest_main nlohmann_json::nlohmann_json
                        ${LUA54_STATIC} ${CMAKE_DL_LIBS})
  if(NOT WIN32)
    target_link_libraries(ko_robust PRIVATE m)
  endif()
  target_compile_options(ko_robust PRIVATE ${KO_WARNINGS})
  target_compile_definitions(ko_robust PRIVATE
    KO_COMPANION="$<TARGET_FILE:reaper_TIDEWELL>"
    KO_EXTENSION_7="$<TARGET_FILE:korvane_orchid_7>"
    KO_EXTENSION_6="$<TARGET_FILE:korvane_orchid_6>")
  add_dependencies(ko_robust reaper_TIDEWELL korvane_orchid_7 korvane_orchid_6)
endfunction()
