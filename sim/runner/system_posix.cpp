#include <dlfcn.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include "sim/runner/system.h"

namespace ko_runner::system {

std::filesystem::path make_temp_folder(const char* prefix, std::string& error) {
    const char* tmp = getenv("TMPDIR");
    const std::string parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    std::string tmpl = parent + "/" + prefix + "XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr) {
        error = "cannot make a folder in " + parent + ": " + std::strerror(errno);
        return {};
    }
    return tmpl;
}

void set_env(const char* name, const std::string& value) {
    setenv(name, value.c_str(), 1);
}

void* open_library(const std::string& path, std::string& error) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) error = dlerror();
    return library;
}

void* library_function(void* library, const char* name) {
    return dlsym(library, name);
}

void* loaded_library(const std::string& path) {
    return path.empty() ? nullptr : dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

void release_library(void* library) {
    if (library != nullptr) dlclose(library);
}

bool install(const std::filesystem::path& original, const std::filesystem::path& installed_as) {
    std::error_code ec;
    std::filesystem::create_symlink(std::filesystem::absolute(original, ec), installed_as, ec);
    return !ec;
}

const char* library_suffix() {
    return ".so";
}

}  // namespace ko_runner::system
