// Where the macOS pieces are absent (no "defaults", no "osascript", no
// companion in the macOS folder): the language from the locale environment,
// the companion from REAPER's Linux folder, dialogs through the host's own
// message box and addresses through xdg-open.
#include <dlfcn.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "published/dependency.h"
#include "published/utility.h"
#include "support/dialogs.h"
#include "support/utility.h"

using namespace ko_test;

namespace {

// An environment variable set (or unset, for null) for the length of a scope.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        if (old != nullptr) old_ = old;
        had_ = old != nullptr;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Env() {
        if (had_) {
            setenv(name_.c_str(), old_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(Linux, LanguageFromTheLocaleEnvironment) {
    TempDir nothing;
    const Env path("PATH", nothing.path().c_str());
    struct Case {
        const char *all, *messages, *lang;
        int expected;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", nullptr, nullptr, 0},
        {nullptr, "ja_JP", "en_US.UTF-8", 0},
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", 1},
        {nullptr, nullptr, "ja_JP.eucJP", 0},
        {"C", nullptr, "ja_JP.UTF-8", 1},
        {nullptr, nullptr, "ja", 1},
        {nullptr, nullptr, nullptr, 1},
    };
    for (const Case& c : cases) {
        const Env all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(ko_utility::get_lang(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(Linux, CompanionFromTheLinuxFolder) {
    auto install = [](const fs::path& folder) {
        fs::create_directories(folder);
        fs::copy_file(KO_COMPANION, folder / "reaper_TIDEWELL.so", fs::copy_options::overwrite_existing);
        return (folder / "reaper_TIDEWELL.so").string();
    };
    // The code a failing call leaves in the companion at `file`, read from the
    // copy the extension loaded; -1 when the extension loaded none from there.
    // The extension keeps the code itself whether or not it found one.
    auto companion_code_after_a_failure = [](const std::string& file) {
        LoadedCopy lib(KO_EXTENSION_7);
        EXPECT_EQ(lib.entry(sim_plugin_info()), 1);
        auto adapter = reinterpret_cast<void* (*)(void**, int)>(sim_registered("APIvararg_KO_GetMediaItemSelect"));
        void* slots[] = {nullptr, nullptr, reinterpret_cast<void*>(3)};
        adapter(slots, 3);
        EXPECT_EQ(lib.get<int (*)()>("_ZN9Bridge_IF13get_errorCodeEv")(), 19);
        int code = -1;
        if (void* companion = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            code = reinterpret_cast<int (*)()>(dlsym(companion, "GetErrorCode"))();
            dlclose(companion);
        }
        lib.entry(nullptr);
        return code;
    };
    sim_reset(1);
    TempDir home, config;
    const Env home_env("HOME", home.path().c_str());
    {
        const Env xdg("XDG_CONFIG_HOME", nullptr);
        const fs::path folder = home.path() / ".config/REAPER/UserPlugins";
        EXPECT_EQ(companion_code_after_a_failure((folder / "reaper_TIDEWELL.so").string()), -1)
            << "no companion anywhere";
        EXPECT_EQ(companion_code_after_a_failure(install(folder)), 19) << "~/.config";
    }
    {
        const Env xdg("XDG_CONFIG_HOME", config.path().c_str());
        EXPECT_EQ(companion_code_after_a_failure(install(config.path() / "REAPER/UserPlugins")), 19)
            << "$XDG_CONFIG_HOME";
    }
}

// A portable install: REAPER names its own resource folder, and the companion
// there is found though no folder of the user's holds one.
TEST(Linux, CompanionFromTheResourceFolderREAPERNames) {
    sim_reset(1);
    TempDir home, portable;
    const Env home_env("HOME", home.path().c_str()), xdg("XDG_CONFIG_HOME", nullptr);
    const fs::path resource = portable.path() / "REAPER (portable) \xe9\x9f\xb3";
    fs::create_directories(resource / "UserPlugins");
    fs::copy_file(KO_COMPANION, resource / "UserPlugins/reaper_TIDEWELL.so");
    ASSERT_EQ(sim_set_resource_path(resource.c_str()), 1);
    LoadedCopy lib(KO_EXTENSION_7);
    EXPECT_EQ(lib.entry(sim_plugin_info()), 1);
    auto adapter = reinterpret_cast<void* (*)(void**, int)>(sim_registered("APIvararg_KO_GetMediaItemSelect"));
    void* slots[] = {nullptr, nullptr, reinterpret_cast<void*>(3)};
    adapter(slots, 3);
    EXPECT_EQ(lib.get<int (*)()>("_ZN9Bridge_IF13get_errorCodeEv")(), 19);
    lib.entry(nullptr);
    sim_reset(1);
}

class HostDialogs : public HostTest {};

TEST_F(HostDialogs, DialogsThroughTheHostAndAddressesThroughXdgOpen) {
    TempDir bin;
    const std::string opener = bin / "xdg-open";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf 'xdg-open\\0%s\\0' \"$#\" >> \"$KO_FAKE_ARGV\"\n"
               << "[ $# -gt 0 ] && printf '%s\\0' \"$@\" >> \"$KO_FAKE_ARGV\"\nexit 0\n";
    }
    chmod(opener.c_str(), 0755);
    const std::string record = bin / "argv";
    const Env path("PATH", bin.path().c_str());
    const Env argv("KO_FAKE_ARGV", record.c_str());

    const int boxes = sim_message_box_count();
    for (const auto& [answer, expected] : std::initializer_list<std::pair<int, int>>{{6, 6}, {7, 7}, {1, 7}}) {
        sim_set_message_box_answer(answer);
        EXPECT_EQ(ko_utility::show_message_box_info_YesNo("Install it?", "KORVANE_ORCHID"), expected) << answer;
    }
    EXPECT_EQ(ko_utility::show_message_box_info("Done.", "KORVANE_ORCHID"), 0);
    EXPECT_EQ(ko_utility::show_message_box_error("Failed.", "KORVANE_ORCHID"), 0);
    EXPECT_EQ(sim_message_box_count(), boxes + 5);

    dependency_manager::open_url("https://example.invalid/a b;'c'");
    std::ifstream in(record, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string expected = std::string("xdg-open") + '\0' + "1" + '\0' + "https://example.invalid/a b;'c'" + '\0';
    EXPECT_EQ(data, expected);
}

}  // namespace
