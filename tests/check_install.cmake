# Installs the build into a fresh prefix and checks what REAPER would load:
# UserPlugins/reaper_KORVANE_ORCHID with its entry point and Lua module, and
# the Python module under Scripts.
#   cmake -DBUILD=<build dir> -DPREFIX=<empty dir> -DSUFFIX=<.so|.dylib> -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(library "${PREFIX}/UserPlugins/reaper_KORVANE_ORCHID${SUFFIX}")
foreach(file "${library}" "${PREFIX}/Scripts/KORVANE_ORCHID/korvane_orchid.py"
             "${PREFIX}/Scripts/KORVANE_ORCHID/korvane_orchid_catalogue.py")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB extra "${PREFIX}/UserPlugins/*")
list(LENGTH extra count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "UserPlugins holds ${count} files, not just the extension: ${extra}")
endif()
execute_process(COMMAND nm -D --defined-only "${library}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(status EQUAL 0)
  foreach(symbol ReaperPluginEntry luaopen_reaper_KORVANE_ORCHID)
    if(NOT symbols MATCHES "${symbol}")
      message(FATAL_ERROR "${library} does not export ${symbol}")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE "${PREFIX}")
