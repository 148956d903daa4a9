# What every cross build shares: nothing of the build machine's own
# libraries or headers, Lua from the source packages tools/setup_cross.sh
# unpacks (the same release for every target), and only the deliverables.
get_filename_component(ko_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
foreach(version 5.4 5.3)
  if(NOT EXISTS "${ko_root}/.deps/lua/${version}/src/lua.h")
    message(FATAL_ERROR "The Lua ${version} sources are missing from .deps/lua: run tools/setup_cross.sh")
  endif()
endforeach()
set(KO_LUA54_SOURCE "${ko_root}/.deps/lua/5.4/src" CACHE PATH "")
set(KO_LUA53_SOURCE "${ko_root}/.deps/lua/5.3/src" CACHE PATH "")
set(KO_BUILD_TESTS OFF CACHE BOOL "")
set(KO_BUILD_BENCH OFF CACHE BOOL "")
