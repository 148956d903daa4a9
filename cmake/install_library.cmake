# Run by `cmake --install` once the library is copied: the installed library
# carries no debugging information.
#  - Linux: local symbols and debugging information are taken out, as from a
#    released file (--strip-unneeded). Without --strip they are kept beside
#    it, in UserPlugins/.debug/<library>.debug, and the library names that
#    file (.gnu_debuglink) so that a debugger finds it there. REAPER loads
#    only what lies directly in UserPlugins.
#  - Windows: the DLL stripped (the cross build links it stripped already).
#  - macOS: with --strip the local symbols are taken out (-x); without, a
#    library linked with its debug map loses it (-S), and one linked without
#    (ld64.lld -S) stays as linked. Whatever is stripped is signed afterwards:
#    llvm-strip signs (ad hoc) what it writes, and codesign, where there is
#    one, signs again.
#   ko_library         the library, relative to the prefix
#   ko_system          CMAKE_SYSTEM_NAME of the build
#   ko_objcopy         objcopy for the library (Linux)
#   ko_strip           strip for the library (Windows, macOS)
#   ko_linked_bare     the library was linked without debugging information
cmake_policy(VERSION 3.16)
set(ko_file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${ko_library}")

function(ko_install_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${status}):\n${out}")
  endif()
endfunction()

function(ko_install_need tool what)
  if(NOT tool)
    message(FATAL_ERROR "No ${what} was found when configuring, to strip ${ko_file} with")
  endif()
endfunction()

if(ko_system STREQUAL "Windows")
  # (No strip with MSVC, which keeps debugging information out of the DLL.)
  if(ko_strip)
    ko_install_run("${ko_strip}" --strip-unneeded "${ko_file}")
  endif()
elseif(ko_system STREQUAL "Darwin")
  if(CMAKE_INSTALL_DO_STRIP)
    set(ko_what -x)
  elseif(NOT ko_linked_bare)
    set(ko_what -S)
  else()
    return()
  endif()
  ko_install_need("${ko_strip}" "strip for Mach-O")
  ko_install_run("${ko_strip}" ${ko_what} "${ko_file}")
  find_program(ko_codesign codesign)
  if(ko_codesign)
    ko_install_run("${ko_codesign}" --force --sign - "${ko_file}")
  endif()
else()
  ko_install_need("${ko_objcopy}" objcopy)
  get_filename_component(ko_dir "${ko_file}" DIRECTORY)
  get_filename_component(ko_name "${ko_file}" NAME)
  set(ko_debug "${ko_dir}/.debug/${ko_name}.debug")
  if(CMAKE_INSTALL_DO_STRIP)
    ko_install_run("${ko_objcopy}" --strip-unneeded "${ko_file}")
    # What an earlier install split off belongs to another library.
    file(REMOVE "${ko_debug}")
    file(GLOB ko_left "${ko_dir}/.debug/*")
    if(IS_DIRECTORY "${ko_dir}/.debug" AND NOT ko_left)
      file(REMOVE_RECURSE "${ko_dir}/.debug")
    endif()
  else()
    message(STATUS "Installing: ${ko_debug}")
    file(MAKE_DIRECTORY "${ko_dir}/.debug")
    ko_install_run("${ko_objcopy}" --only-keep-debug "${ko_file}" "${ko_debug}")
    ko_install_run("${ko_objcopy}" --strip-unneeded "--add-gnu-debuglink=${ko_debug}" "${ko_file}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${ko_debug}")
  endif()
endif()
