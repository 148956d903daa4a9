// The test host itself, on its interfaces: script adapters, the registry,
// faults on request, and bad input to its own functions.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sim_test_host.h"

using namespace ko_test;

TEST_F(TestHost, ScriptAdaptersFollowTheCallingConvention) {
    int count = 0;
    const sim_api_entry* table = sim_api_table(&count);
    const auto find = [&](const char* name) -> const sim_api_entry& {
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(table[i].name, name) == 0) return table[i];
        }
        throw std::runtime_error(name);
    };
    const auto vararg = [&](const char* name) {
        auto* fn = reinterpret_cast<void* (*)(void**, int)>(find(name).vararg);
        EXPECT_EQ(find(name).func, sim_get_func(name)) << name;
        return fn;
    };
    const struct {
        const char* name;
        const char* result;
        const char* params;
    } defs[] = {
        {"GetTrack", "MediaTrack*", "ReaProject*,int"},
        {"SetEditCurPos2", "void", "ReaProject*,double,bool,bool"},
        {"GetCursorPositionEx", "double", "ReaProject*"},
        {"EnumProjects", "ReaProject*", "int,char*,int"},
        {"GetSetMediaItemTakeInfo_String", "bool", "MediaItem_Take*,const char*,char*,bool"},
        {"GetAppVersion", "const char*", ""},
    };
    for (const auto& d : defs) {
        const char* def = find(d.name).def;
        EXPECT_STREQ(def, d.result) << d.name;
        EXPECT_STREQ(def + std::strlen(def) + 1, d.params) << d.name;
    }

    MediaTrack* track = add_track();
    add_track();
    void* get_track[] = {nullptr, reinterpret_cast<void*>(std::intptr_t{0})};
    EXPECT_EQ(vararg("GetTrack")(get_track, 2), track);
    get_track[1] = reinterpret_cast<void*>(std::intptr_t{-1});  // a negative int widened
    EXPECT_EQ(vararg("GetTrack")(get_track, 2), nullptr);

    double time = 2.5;
    void* set_cursor[] = {nullptr, &time, reinterpret_cast<void*>(std::intptr_t{1}), nullptr};
    EXPECT_EQ(vararg("SetEditCurPos2")(set_cursor, 4), nullptr);
    double cursor = -1.0;
    void* get_cursor[] = {nullptr, &cursor};
    vararg("GetCursorPositionEx")(get_cursor, 2);
    EXPECT_EQ(cursor, 2.5);

    void* selected[] = {track};
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("IsTrackSelected")(selected, 1)), 0);
    void* select[] = {track, reinterpret_cast<void*>(std::intptr_t{1})};
    vararg("SetTrackSelected")(select, 2);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("IsTrackSelected")(selected, 1)), 1);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("CountSelectedTracks")(get_track, 1)), 1);
}

// The extension asks REAPER's version through the plug-in record as it loads:
// the host answers there, with a REAPER 7 text until a test sets another,
// and a text it once gave stays as it was.
TEST_F(TestHost, AppVersionIsAnsweredThroughThePluginRecord) {
    void* address = sim_plugin_info()->GetFunc("GetAppVersion");
    ASSERT_NE(address, nullptr);
    const char* (*version)() = nullptr;
    std::memcpy(&version, &address, sizeof version);
    EXPECT_STREQ(version(), "7.27/linux-x86_64");
    const char* first = version();

    ASSERT_EQ(sim_set_app_version("6.83/linux-x86_64"), 1);
    EXPECT_STREQ(version(), "6.83/linux-x86_64");
    EXPECT_STREQ(first, "7.27/linux-x86_64");  // a caller that kept the text still reads it
    const char* second = version();
    ASSERT_EQ(sim_set_app_version("7.0rc1/odd text"), 1);  // taken as given
    EXPECT_STREQ(version(), "7.0rc1/odd text");
    EXPECT_STREQ(second, "6.83/linux-x86_64");
    EXPECT_EQ(sim_set_app_version(nullptr), 0);
    EXPECT_STREQ(version(), "7.0rc1/odd text");

    sim_reset(0);  // a project's reset keeps REAPER's version
    EXPECT_STREQ(version(), "7.0rc1/odd text");
    sim_reset(1);  // as after a start of REAPER
    EXPECT_STREQ(version(), "7.27/linux-x86_64");
    EXPECT_NE(std::string(sim_describe_host()).find("`const char* GetAppVersion()`"), std::string::npos);
}

TEST_F(TestHost, RegistryAndFaults) {
    plugin_register("API_X", reinterpret_cast<void*>(0x10));
    EXPECT_EQ(sim_registered("API_X"), reinterpret_cast<void*>(0x10));
    plugin_register("-API_X", reinterpret_cast<void*>(0x10));
    EXPECT_EQ(sim_registered("API_X"), nullptr);
    EXPECT_EQ(sim_register_log_count(), 2);
    EXPECT_STREQ(sim_register_log_key(1), "-API_X");
    // a command an extension registers by name, as scripts then look it up
    const int id = plugin_register("command_id", const_cast<char*>("MY_ACTION"));
    EXPECT_GE(id, 60000);
    EXPECT_EQ(plugin_register("command_id", const_cast<char*>("MY_ACTION")), id);
    EXPECT_NE(plugin_register("command_id", const_cast<char*>("OTHER_ACTION")), id);
    const auto lookup = reinterpret_cast<int (*)(const char*)>(sim_get_func("NamedCommandLookup"));
    EXPECT_EQ(lookup("_MY_ACTION"), id);
    EXPECT_EQ(lookup("MY_ACTION"), 0);

    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0);
    sim_refuse_param("D_VOL", 1);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "D_VOL", 0.5));
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_VOL"), 1.0);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "NOT_A_PARAM", 1.0));
    sim_refuse_move(1);
    EXPECT_FALSE(MoveMediaItemToTrack(item, add_track()));
    sim_refuse_delete(1);
    EXPECT_FALSE(DeleteTrackMediaItem(track, item));
    EXPECT_TRUE(sim_hide_function("GetTrack", 1));
    EXPECT_EQ(sim_get_func("GetTrack"), nullptr);
    EXPECT_EQ(sim_get_func("NoSuchFunction"), nullptr);
    sim_set_message_box_answer(6);
    EXPECT_EQ(ShowMessageBox("m", "t", 4), 6);
    const int updates = sim_update_arrange_count();
    UpdateArrange();
    EXPECT_EQ(sim_update_arrange_count(), updates + 1);
}

TEST_F(TestHost, BadInputToItsOwnInterfaceFailsCleanly) {
    auto* stranger = reinterpret_cast<ReaProject*>(0x1234);
    EXPECT_EQ(sim_project_close(stranger), 0);
    EXPECT_EQ(sim_project_close(nullptr), 0);  // the last tab stays
    EXPECT_EQ(sim_project_activate(stranger), 0);
    EXPECT_EQ(sim_set_frame_rate(stranger, 30), 0);
    EXPECT_EQ(sim_set_frame_rate(nullptr, std::nan("")), 0);
    EXPECT_EQ(sim_set_transport(99, 0), 0);
    EXPECT_EQ(sim_refuse_param(nullptr, 1), 0);
    EXPECT_EQ(sim_hide_function(nullptr, 1), 0);
    EXPECT_EQ(sim_register_log_key(-1), nullptr);
    EXPECT_EQ(sim_register_log_key(100000), nullptr);
    EXPECT_EQ(sim_registered(nullptr), nullptr);
    EXPECT_EQ(sim_registered_key(7), nullptr);
    EXPECT_EQ(sim_delete_log_index(3), -1);
    EXPECT_EQ(sim_write_tone((dir_ / "x.wav").c_str(), "aiff-ish", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone("/nonexistent/dir/x.wav", "wav", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone(nullptr, "wav", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone((dir_ / "x.wav").c_str(), "wav", 0, 2, 1, 440, 0.5), 0);

    // REAPER's functions given handles that name nothing answer neutrally
    auto* item = reinterpret_cast<MediaItem*>(0x42);
    auto* track = reinterpret_cast<MediaTrack*>(0x43);
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_POSITION"), 0.0);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "D_POSITION", 1.0));
    EXPECT_EQ(GetActiveTake(item), nullptr);
    EXPECT_EQ(CountTrackMediaItems(track), 0);
    EXPECT_EQ(GetTrackMediaItem(track, 0), nullptr);
    EXPECT_EQ(GetMediaTrackInfo_Value(track, "P_PROJECT"), 0.0);
    EXPECT_EQ(AddMediaItemToTrack(track), nullptr);
    EXPECT_EQ(GetMediaItem(stranger, 0), nullptr);
    char buf[8] = "x";
    GetMediaSourceType(nullptr, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
}
