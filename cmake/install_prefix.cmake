# Run by `cmake --install` before anything is installed: where to install.
# A prefix given when installing (`--prefix`, or -DCMAKE_INSTALL_PREFIX on
# cmake_install.cmake) or when configuring is where everything goes.
# Otherwise it is REAPER's resource folder as this environment names it now,
# not as it did when the build was configured.
#   ko_system          CMAKE_SYSTEM_NAME of the build
#   ko_default_prefix  CMAKE_INSTALL_PREFIX as CMake chose it, no one having
#                      given one (empty: the configured prefix stands)
cmake_policy(VERSION 3.16)
if(DEFINED CACHE{CMAKE_INSTALL_PREFIX} OR ko_default_prefix STREQUAL ""
   OR NOT CMAKE_INSTALL_PREFIX STREQUAL ko_default_prefix)
  return()
endif()

if(ko_system STREQUAL "Windows")
  set(ko_config "$ENV{APPDATA}")
  set(ko_unknown "APPDATA is not set")
elseif(ko_system STREQUAL "Darwin")
  set(ko_config "$ENV{HOME}")
  set(ko_unknown "HOME is not set")
  if(NOT ko_config STREQUAL "")
    string(APPEND ko_config "/Library/Application Support")
  endif()
else()
  # REAPER's own rule on Linux: $XDG_CONFIG_HOME/REAPER, else ~/.config/REAPER.
  set(ko_config "$ENV{XDG_CONFIG_HOME}")
  set(ko_unknown "neither XDG_CONFIG_HOME nor HOME is set")
  if(ko_config STREQUAL "" AND NOT "$ENV{HOME}" STREQUAL "")
    set(ko_config "$ENV{HOME}/.config")
  endif()
endif()
if(ko_config STREQUAL "")
  message(FATAL_ERROR "REAPER's resource folder is not known: ${ko_unknown}. "
                      "Name it: cmake --install <build> --prefix <REAPER's resource folder>")
endif()
file(TO_CMAKE_PATH "${ko_config}/REAPER" CMAKE_INSTALL_PREFIX)
message(STATUS "Installing into REAPER's resource folder: ${CMAKE_INSTALL_PREFIX}")
