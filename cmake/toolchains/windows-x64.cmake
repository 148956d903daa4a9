# Windows x64 with Debian's MinGW-w64 GCC 12, the compiler of the Linux
# build: the C++ runtime is linked in (nothing to install beside the DLL),
# and only what the sources mark for export is exported.
include("${CMAKE_CURRENT_LIST_DIR}/cross.cmake")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ko_mingw x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${ko_mingw}-gcc-posix ${ko_mingw}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${ko_mingw}-g++-posix ${ko_mingw}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ko_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ko_mingw} "${ko_root}/.deps")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -s")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The test host and the runner are built for Windows too, and the Lua tests
# run under Wine (Debian's wine64).
set(KO_BUILD_RUNNER ON CACHE BOOL "")
find_program(KO_WINE NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(KO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${KO_WINE}")
endif()
