# Linking the macOS libraries with ld64.lld instead of the Zig toolchain's
# own linker, which exports every global symbol of the C++ runtime: lld
# honours an exported-symbols list, strips, and signs (ad hoc) what it writes,
# so the signature covers the final, stripped file.
#
# The C++ runtime (libc++, libc++abi, compiler-rt) is the one the toolchain
# builds for the target; its archives are found by linking a probe once.
find_program(KO_LD64 NAMES ld64.lld-14 ld64.lld REQUIRED)
set(ko_probe_dir "${CMAKE_BINARY_DIR}/ko_macos_runtime")
file(MAKE_DIRECTORY "${ko_probe_dir}")
file(WRITE "${ko_probe_dir}/probe.cpp" "#include <string>\nstd::string ko_probe(int n) { return std::to_string(n); }\n")
execute_process(
  COMMAND "${KO_ZIG}" c++ -target ${KO_ZIG_TARGET} -shared -o "${ko_probe_dir}/probe.dylib" "${ko_probe_dir}/probe.cpp" -v
  RESULT_VARIABLE ko_probe_status OUTPUT_VARIABLE ko_probe_out ERROR_VARIABLE ko_probe_out)
string(REGEX MATCH "zig ld [^\n]*" ko_link_line "${ko_probe_out}")
string(REGEX MATCHALL "[^ ]*/lib(compiler_rt|c\\+\\+abi|c\\+\\+)\\.a" KO_MACOS_RUNTIME "${ko_link_line}")
list(LENGTH KO_MACOS_RUNTIME ko_runtime_count)
if(NOT ko_probe_status EQUAL 0 OR NOT ko_runtime_count EQUAL 3)
  message(FATAL_ERROR "The toolchain's C++ runtime for ${KO_ZIG_TARGET} was not found:\n${ko_probe_out}")
endif()
get_filename_component(ko_zig_dir "${KO_ZIG}" DIRECTORY)
set(KO_MACOS_LIBSYSTEM "${ko_zig_dir}/lib/libc/darwin/libSystem.11.tbd")
list(JOIN KO_MACOS_RUNTIME "\" \"" ko_runtime_words)

# -S leaves out debugging information, -dead_strip what nothing reaches;
# -adhoc_codesign signs the x86_64 slice as well (arm64 needs it to load).
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
    "sh \"${CMAKE_CURRENT_LIST_DIR}/ld64_quiet.sh\" \"${KO_LD64}\" -arch ${KO_LD64_ARCH} -platform_version macos 11.0 11.0 -dylib -dead_strip -S -adhoc_codesign <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES> \"${ko_runtime_words}\" \"${KO_MACOS_LIBSYSTEM}\"")
set(CMAKE_C_CREATE_SHARED_LIBRARY "${CMAKE_CXX_CREATE_SHARED_LIBRARY}")
