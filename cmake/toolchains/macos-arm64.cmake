# macOS arm64, macOS 11 or later (the oldest the toolchain's system headers
# cover). Linked by ld64.lld (cmake/macos_link.cmake).
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(KO_ZIG_TARGET aarch64-macos.11.0)
set(KO_LD64_ARCH arm64)
include("${CMAKE_CURRENT_LIST_DIR}/zig.cmake")
