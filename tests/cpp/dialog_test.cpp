// Dialogs, the missing-extension prompt and the command runner, seen through
// the stand-ins for osascript and open, which record their argument vectors.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "published/dependency.h"
#include "published/messages.h"
#include "published/utility.h"
#include "support/dialogs.h"

using namespace ko_test;

namespace {

const char* const icon = "/Applications/TIDEWELL Bridge.app/Contents/Resources/appicon.icns";

struct Call {
    std::string name;
    std::vector<std::string> args;
};

// Reads what the stand-ins recorded: per call a NUL-ended name, argument
// count and arguments.
std::vector<Call> read_calls(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t end; (end = data.find('\0', start)) != std::string::npos; start = end + 1) {
        fields.push_back(data.substr(start, end - start));
    }
    std::vector<Call> calls;
    for (size_t i = 0; i + 1 < fields.size();) {
        Call call{fields[i], {}};
        const size_t count = std::stoul(fields[i + 1]);
        i += 2;
        for (size_t k = 0; k < count && i < fields.size(); ++k) call.args.push_back(fields[i++]);
        calls.push_back(call);
    }
    return calls;
}

// Reads an AppleScript string literal at pos, moving pos past it.
std::optional<std::string> applescript_string(const std::string& script, size_t& pos) {
    if (pos >= script.size() || script[pos] != '"') return std::nullopt;
    std::string text;
    for (++pos; pos < script.size(); ++pos) {
        const char c = script[pos];
        if (c == '"') {
            ++pos;
            return text;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++pos == script.size()) return std::nullopt;
        switch (script[pos]) {
            case '\\':
                text += '\\';
                break;
            case '"':
                text += '"';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            default:
                return std::nullopt;  // not an AppleScript escape
        }
    }
    return std::nullopt;
}

bool take(const std::string& script, size_t& pos, const std::string& expected) {
    if (script.compare(pos, expected.size(), expected) != 0) return false;
    pos += expected.size();
    return true;
}

struct Dialog {
    std::string message;
    std::string title;
};

// The message and title of a dialog script of the given form, with or
// without the icon; nothing when the script has any other shape.
std::optional<Dialog> read_dialog(const std::string& script, bool yes_no) {
    size_t pos = 0;
    Dialog dialog;
    if (yes_no && !take(script, pos, "set B to button returned of (")) return std::nullopt;
    if (!take(script, pos, "display dialog  ")) return std::nullopt;
    auto message = applescript_string(script, pos);
    if (!message || !take(script, pos, " with title ")) return std::nullopt;
    auto title = applescript_string(script, pos);
    const char* buttons =
        yes_no ? " buttons{\"Yes\", \"No\"} default button \"Yes\" " : " buttons{\"OK\"} default button \"OK\" ";
    if (!title || !take(script, pos, buttons)) return std::nullopt;
    take(script, pos, "with icon POSIX file \"" + std::string(icon) + "\"");
    if (yes_no && !take(script, pos, ")")) return std::nullopt;
    if (pos != script.size()) return std::nullopt;
    return Dialog{*message, *title};
}

class Dialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool on_path = [] {
            const char* path = getenv("PATH");
            setenv("PATH", (std::string(KO_FAKE_BIN) + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
            return true;
        }();
        (void)on_path;
    }
    void SetUp() override { setenv("KO_FAKE_ARGV", argv_file().c_str(), 1); }
    void TearDown() override {
        unsetenv("KO_FAKE_ARGV");
        unsetenv("KO_FAKE_OSASCRIPT");
        unsetenv("KO_FAKE_OSASCRIPT_STATUS");
    }
    std::string argv_file() const { return dir_ / "argv"; }
    std::vector<Call> calls() const { return read_calls(argv_file()); }
    void forget_calls() const { fs::remove(argv_file()); }
    // The one script osascript received since the last look.
    std::string only_script() const {
        const std::vector<Call> recorded = calls();
        forget_calls();
        if (recorded.size() != 1 || recorded[0].name != "osascript" || recorded[0].args.size() != 2 ||
            recorded[0].args[0] != "-e") {
            ADD_FAILURE() << "osascript was not called once with -e and one script";
            return {};
        }
        return recorded[0].args[1];
    }

    TempDir dir_;
};

using Box = std::function<int(std::string, std::string)>;
const Box error_box = ko_utility::show_message_box_error;
const Box info_box = ko_utility::show_message_box_info;

// Holds the icon file's place for this process while it is created and
// removed, so that runs in parallel do not see each other's icon.
class IconLock {
public:
    IconLock() : fd_(open("/tmp/ko_dialog_icon.lock", O_CREAT | O_RDWR, 0666)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~IconLock() {
        if (fd_ >= 0) close(fd_);
    }

private:
    int fd_;
};

// The directories above the icon that do not exist yet, outermost first.
std::vector<fs::path> missing_parents() {
    std::vector<fs::path> missing;
    for (fs::path p = fs::path(icon).parent_path(); !fs::exists(p); p = p.parent_path()) {
        missing.insert(missing.begin(), p);
    }
    return missing;
}

TEST_F(Dialogs, CommandsAreTheDocumentedOnes) {
    IconLock lock;
    if (fs::exists(icon)) GTEST_SKIP() << "the companion application is installed here";
    const std::string ok = "display dialog  \"Hello\" with title \"Note\" buttons{\"OK\"} default button \"OK\" ";
    const std::string yes_no =
        "set B to button returned of (display dialog  \"Hello\" with title \"Note\" buttons{\"Yes\", \"No\"} default "
        "button \"Yes\" ";
    const std::string with_icon = "with icon POSIX file \"" + std::string(icon) + "\"";

    EXPECT_EQ(ko_utility::show_message_box_error("Hello", "Note"), 0);
    EXPECT_EQ(only_script(), ok);
    EXPECT_EQ(ko_utility::show_message_box_info("Hello", "Note"), 0);
    EXPECT_EQ(only_script(), ok);
    ko_utility::show_message_box_info_YesNo("Hello", "Note");
    EXPECT_EQ(only_script(), yes_no + ")");

    const std::vector<fs::path> created = missing_parents();
    std::error_code ec;
    if (!fs::create_directories(fs::path(icon).parent_path(), ec) && ec) {
        GTEST_SKIP() << "cannot create the icon here: " << ec.message();
    }
    // A directory in the icon's place is no icon.
    fs::create_directory(icon);
    ko_utility::show_message_box_error("Hello", "Note");
    EXPECT_EQ(only_script(), ok);
    fs::remove(icon);
    std::ofstream(icon) << "icns";

    ko_utility::show_message_box_error("Hello", "Note");
    EXPECT_EQ(only_script(), ok + with_icon);
    ko_utility::show_message_box_info("Hello", "Note");
    EXPECT_EQ(only_script(), ok + with_icon);
    ko_utility::show_message_box_info_YesNo("Hello", "Note");
    EXPECT_EQ(only_script(), yes_no + with_icon + ")");

    fs::remove(icon);
    for (auto p = created.rbegin(); p != created.rend(); ++p) fs::remove(*p, ec);
    if (created.empty()) fs::remove(fs::path(icon).parent_path(), ec);
}

TEST_F(Dialogs, BoxesAnswerTheRunnersStatus) {
    EXPECT_EQ(ko_utility::show_message_box_error("Hello", "Note"), 0);
    setenv("KO_FAKE_OSASCRIPT_STATUS", "3", 1);
    for (const Box& box : {error_box, info_box}) {
        const int status = box("Hello", "Note");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }
}

TEST_F(Dialogs, OnlyTheExactWordYesIsYes) {
    const std::pair<std::string, int> cases[] = {
        {"Yes", 6},
        {"  Yes\n", 6},
        {"Yes No", 6},
        {"No", 7},
        {"yes", 7},
        {"Yes!", 7},
        {"", 7},
        {"YES", 7},
        {"Ye", 7},
        {std::string(100, 'Y'), 7},
        {"Yes" + std::string(97, 's'), 7},
        {std::string(23, 'x') + "Yes", 7},
    };
    for (const auto& [answer, expected] : cases) {
        setenv("KO_FAKE_OSASCRIPT", answer.c_str(), 1);
        EXPECT_EQ(ko_utility::show_message_box_info_YesNo("Hello", "Note"), expected) << '"' << answer << '"';
    }
}

TEST_F(Dialogs, ExecCommandIgnoresTheExitStatus) {
    for (std::string command : {"false", "exit 3", "kill -9 $$", "no_such_command_here 2>/dev/null"}) {
        EXPECT_EQ(ko_utility::exec_command(command), 0) << command;
    }
    std::string command = "touch '" + (dir_ / "ran") + "'";
    EXPECT_EQ(ko_utility::exec_command(command), 0);
    EXPECT_TRUE(fs::exists(dir_ / "ran"));
}

TEST_F(Dialogs, HostileTextsReachTheDialogAsTheyAre) {
    const std::string f = dir_ / "F";
    std::string long_text;
    while (long_text.size() < 4096) long_text += "\"'\\ $(touch " + f + ") `touch " + f + "`; touch " + f + "\n";
    const std::string texts[] = {
        "He said \"hi\"",
        "it's",
        "back\\slash \\\" \\n",
        "$(touch " + f + ")",
        "`touch " + f + "`",
        "; touch " + f,
        "'; touch " + f + "; '",
        "\"; touch " + f + "; \"",
        "'\"'\"'",
        "line one\nline two\r\tend",
        "日本語の名前 ${HOME} $HOME * ? ~ & | < > ( ) { }",
        "",
        long_text,
    };
    const std::pair<Box, bool> boxes[] = {
        {error_box, false},
        {info_box, false},
        {[](std::string m, std::string t) { return ko_utility::show_message_box_info_YesNo(m, t); }, true},
    };
    for (const std::string& text : texts) {
        for (const auto& [box, yes_no] : boxes) {
            for (const auto& [message, title] : {std::pair{text, std::string("Note")}, {std::string("Hello"), text}}) {
                box(message, title);
                const auto dialog = read_dialog(only_script(), yes_no);
                ASSERT_TRUE(dialog.has_value()) << text;
                EXPECT_EQ(dialog->message, message);
                EXPECT_EQ(dialog->title, title);
            }
        }
    }
    // The message ends at its first NUL byte, as a command line ends there.
    ko_utility::show_message_box_error(std::string("before") + '\0' + "$(touch " + f + ")", "Note");
    const auto dialog = read_dialog(only_script(), false);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->message, "before");
    EXPECT_FALSE(fs::exists(f));
}

TEST_F(Dialogs, OpenUrlGivesOpenTheAddressAsOneArgument) {
    const std::string f = dir_ / "F";
    const std::string addresses[] = {
        "https://www.sws-extension.org/",
        "https://example.com/a page/with spaces",
        "https://example.com/?q=\"x\"&r='y'",
        "https://example.com/;touch " + f,
        "https://example.com/$(touch " + f + ")`touch " + f + "`",
        "'; touch " + f + "; '",
        "~/file #1",
        "",
    };
    for (const std::string& address : addresses) {
        dependency_manager::open_url(address.c_str());
        const std::vector<Call> recorded = calls();
        forget_calls();
        ASSERT_EQ(recorded.size(), 1u) << address;
        EXPECT_EQ(recorded[0].name, "open");
        EXPECT_EQ(recorded[0].args, std::vector<std::string>{address});
    }
    dependency_manager::open_url(nullptr);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(fs::exists(f));
}

// What the host's message box was asked to show.
struct Shown {
    std::string message;
    std::string title;
    int type;
};
std::vector<Shown> shown;
int (*host_message_box)(const char*, const char*, int) = nullptr;
int recording_message_box(const char* message, const char* title, int type) {
    shown.push_back({message, title, type});
    return host_message_box(message, title, type);
}

TEST_F(Dialogs, MissingExtensionPromptInTheUsersLanguage) {
    struct Language {
        const char* locale;
        const char* before_url;
        const char* after_url;
    };
    const Language languages[] = {
        {"en_US", "To use KO_Thing, you need to install .\nPlease refer to the URL below for details.\n\n",
         "\n\nWould you like to open the URL?"},
        {"ja_JP", "KO_Thingを使用するためにはのインストールが必要です。\n詳細は下記URLを参照ください。\n\n",
         "\n\nURLを開きますか？"},
    };
    for (const Language& language : languages) {
        setenv("KO_FAKE_DEFAULTS", language.locale, 1);
        sim_reset(1);
        ASSERT_EQ(ReaperPluginEntry(nullptr, sim_plugin_info()), 1);
        host_message_box = ShowMessageBox;
        ShowMessageBox = &recording_message_box;
        const std::string url = ko_app::message_list->URL_SWS();
        forget_calls();

        for (const int answer : {6, 7, 1, 0}) {
            shown.clear();
            sim_set_message_box_answer(answer);
            dependency_manager::assert_not_installed("KO_Thing", "unused", dependency_manager::SWS);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].message, language.before_url + url + language.after_url);
            EXPECT_EQ(shown[0].title, "KORVANE_ORCHID");
            EXPECT_EQ(shown[0].type, 4);
            const std::vector<Call> recorded = calls();
            forget_calls();
            if (answer == 6) {
                ASSERT_EQ(recorded.size(), 1u);
                EXPECT_EQ(recorded[0].name, "open");
                EXPECT_EQ(recorded[0].args, std::vector<std::string>{url});
            } else {
                EXPECT_TRUE(recorded.empty()) << answer;
            }
        }

        // Other extensions are not acted upon.
        shown.clear();
        sim_set_message_box_answer(6);
        const int boxes_before = sim_message_box_count();
        for (const int other : {1, 2, -1}) {
            dependency_manager::assert_not_installed("KO_Thing", nullptr,
                                                     static_cast<dependency_manager::third_plugin>(other));
        }
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(sim_message_box_count(), boxes_before);
        EXPECT_TRUE(calls().empty());

        // Without a name the placeholder stays empty.
        dependency_manager::assert_not_installed(nullptr, nullptr, dependency_manager::SWS);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].message.find("KO_Thing"), std::string::npos);
        forget_calls();

        ShowMessageBox = host_message_box;
        EXPECT_EQ(ReaperPluginEntry(nullptr, nullptr), 0);
    }
    unsetenv("KO_FAKE_DEFAULTS");
    sim_reset(1);
    REAPERAPI_LoadAPI(&sim_get_func);
}

}  // namespace
