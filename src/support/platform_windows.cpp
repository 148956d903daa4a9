// The platform on Windows: no shell and no command is ever run; texts meet
// the system as UTF-16.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <vector>

#include "support/platform.h"

namespace ko_platform {

namespace {

// UTF-8 to UTF-16, and back. A text that is not UTF-8 converts to nothing,
// so it names no file rather than some other file whose name its bad bytes
// were replaced into.
std::wstring wide(const std::string& utf8) {
    if (utf8.empty() || utf8.size() > 0x7FFFFFFF) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring out(static_cast<size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), length) != length) return {};
    return out;
}

std::string narrow(const std::wstring& utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace

std::filesystem::path path_of(const std::string& utf8) {
    return std::filesystem::path(wide(utf8));
}

std::string text_of(const std::filesystem::path& path) {
    return narrow(path.wstring());
}

bool exists(const std::string& utf8_path) noexcept {
    try {
        const std::wstring path = wide(utf8_path);
        return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    } catch (...) {
        return false;
    }
}

void* load_library(const std::string& utf8_path) noexcept {
    try {
        const std::wstring path = wide(utf8_path);
        if (path.empty()) return nullptr;
        return reinterpret_cast<void*>(LoadLibraryW(path.c_str()));
    } catch (...) {
        return nullptr;
    }
}

void* library_function(void* library, const char* name) noexcept {
    if (library == nullptr || name == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::string environment(const char* name) {
    if (name == nullptr) return {};
    const std::wstring key = wide(name);
    const DWORD length = GetEnvironmentVariableW(key.c_str(), nullptr, 0);
    if (length == 0) return {};
    std::vector<wchar_t> value(length, L'\0');
    const DWORD written = GetEnvironmentVariableW(key.c_str(), value.data(), length);
    if (written == 0 || written >= length) return {};
    return narrow(std::wstring(value.data(), written));
}

std::string library_file(const std::string& name) {
    return name + ".dll";
}

bool japanese_interface() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
}

bool on_path(const char*) {
    return false;
}

int run_command(const std::string&, std::string* first_word) noexcept {
    if (first_word != nullptr) first_word->clear();
    return -1;
}

void open_address(const std::string& address) noexcept {
    try {
        const std::wstring target = wide(address);
        if (target.empty()) return;
        ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    } catch (...) {
        // nothing opened
    }
}

bool applescript_dialogs() {
    return false;
}

}  // namespace ko_platform
