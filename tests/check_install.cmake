# Installs the build as a user does and checks what REAPER would load:
# UserPlugins/reaper_KORVANE_ORCHID with its entry point and Lua module and
# no debugging information, and the Python module under
# Scripts/KORVANE_ORCHID. Without --prefix the resource folder is the one the
# environment names when installing; on Linux the debugging information is
# then kept in UserPlugins/.debug, unless --strip is given.
# Everything is staged under DESTDIR: whatever the install does, nothing
# lands in a resource folder of this machine.
#   cmake -DBUILD=<build dir> -DWORK=<empty dir> -DSUFFIX=<.so|.dylib>
#         -DLIBRARY=<the built library> -DDEBUG_INFO=<0|1: built with it> -P check_install.cmake
cmake_policy(VERSION 3.16)
file(REMOVE_RECURSE "${WORK}")
set(name "reaper_KORVANE_ORCHID${SUFFIX}")
set(stage "${WORK}/stage")

# The debugging sections a file holds, by their names (ELF and PE: .debug_*,
# compressed .zdebug_*; Mach-O: __debug_*).
function(debug_sections file out)
  file(STRINGS "${file}" sections REGEX "^(\\.z?|__)debug_[a-z_]+$")
  set(${out} "${sections}" PARENT_SCOPE)
endfunction()

# cmake --install <options> in an environment changed by <settings>; checks
# the tree under <resource folder>, with the debugging information split off
# or not.
function(install_into resource split)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENV;OPTIONS")
  set(root "${stage}${resource}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${stage}" ${arg_ENV}
                          ${CMAKE_COMMAND} --install "${BUILD}" ${arg_OPTIONS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REPLACE ";" " " command "env ${arg_ENV} cmake --install ${arg_OPTIONS}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${command} failed (${status}):\n${out}")
  endif()
  if(NOT IS_DIRECTORY "${root}")
    file(GLOB_RECURSE installed RELATIVE "${stage}" "${stage}/*")
    message(FATAL_ERROR "${command}: nothing in ${resource}, but ${installed}")
  endif()
  set(library "${root}/UserPlugins/${name}")
  file(GLOB module RELATIVE "${CMAKE_CURRENT_LIST_DIR}/../python" "${CMAKE_CURRENT_LIST_DIR}/../python/*.py")
  list(TRANSFORM module PREPEND "${root}/Scripts/KORVANE_ORCHID/")
  foreach(file "${library}" ${module})
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${command}: not installed: ${file}\n${out}")
    endif()
  endforeach()
  # REAPER loads what lies directly in UserPlugins: the extension alone.
  file(GLOB loaded RELATIVE "${root}/UserPlugins" "${root}/UserPlugins/*")
  list(FILTER loaded EXCLUDE REGEX "^\\.")
  if(NOT loaded STREQUAL name)
    message(FATAL_ERROR "${command}: UserPlugins holds ${loaded}, not just ${name}")
  endif()
  execute_process(COMMAND nm -D --defined-only "${library}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(status EQUAL 0)
    foreach(symbol ReaperPluginEntry luaopen_reaper_KORVANE_ORCHID)
      if(NOT symbols MATCHES "${symbol}")
        message(FATAL_ERROR "${command}: ${library} does not export ${symbol}")
      endif()
    endforeach()
  endif()
  debug_sections("${library}" sections)
  if(sections)
    message(FATAL_ERROR "${command}: ${library} carries debugging information: ${sections}")
  endif()
  set(debug "${root}/UserPlugins/.debug/${name}.debug")
  if(split)
    if(NOT EXISTS "${debug}")
      message(FATAL_ERROR "${command}: the debugging information is not kept in ${debug}")
    endif()
    file(STRINGS "${library}" link REGEX "^${name}\\.debug$")
    if(NOT link)
      message(FATAL_ERROR "${command}: ${library} does not name ${name}.debug")
    endif()
    debug_sections("${debug}" sections)
    if(DEBUG_INFO AND NOT ".debug_info" IN_LIST sections)
      message(FATAL_ERROR "${command}: ${debug} holds no debugging information")
    endif()
  elseif(EXISTS "${root}/UserPlugins/.debug")
    message(FATAL_ERROR "${command}: debugging information left beside ${library}")
  endif()
endfunction()

# Wherever the build was configured, the environment of the install decides;
# --prefix overrides it, and --strip takes away what an install before split off.
set(home "${WORK}/home")
if(SUFFIX STREQUAL ".dylib")
  install_into("${home}/Library/Application Support/REAPER" FALSE ENV "HOME=${home}")
  set(resource "${WORK}/resource folder")
else()
  set(resource "${WORK}/config home/REAPER")
  install_into("${resource}" TRUE ENV "XDG_CONFIG_HOME=${WORK}/config home" "HOME=${home}")
  install_into("${home}/.config/REAPER" TRUE ENV --unset=XDG_CONFIG_HOME "HOME=${home}")
  install_into("${home}/.config/REAPER" TRUE ENV "XDG_CONFIG_HOME=" "HOME=${home}")
endif()
install_into("${resource}" FALSE ENV "XDG_CONFIG_HOME=${WORK}/elsewhere" "HOME=${WORK}/elsewhere"
             OPTIONS --prefix "${resource}" --strip)
if(EXISTS "${stage}${WORK}/elsewhere")
  message(FATAL_ERROR "cmake --install --prefix installed into the environment's resource folder")
endif()

# The build's own library keeps its debugging information (and this check sees it).
debug_sections("${LIBRARY}" sections)
if(DEBUG_INFO AND NOT ".debug_info" IN_LIST sections)
  message(FATAL_ERROR "${LIBRARY} holds no debugging information after installing")
endif()
file(REMOVE_RECURSE "${WORK}")
