// The test host itself, on editing: texts, splitting, actions, undo points,
// dialog replies and the tempo map.
#include "sim_test_host.h"

using namespace ko_test;

// Texts of items, takes and tracks; GUIDs from the start; extension data.
TEST_F(TestHost, TextsAreKeptByName) {
    auto item_text = host<bool (*)(MediaItem*, const char*, char*, bool)>("GetSetMediaItemInfo_String");
    auto track_text = host<bool (*)(MediaTrack*, const char*, char*, bool)>("GetSetMediaTrackInfo_String");
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0, stereo_.c_str());
    MediaItem* other = add_item(track, 2.0, 1.0);
    char buf[4096];
    const auto read_item = [&](MediaItem* it, const char* name) {
        buf[0] = '\0';
        return item_text(it, name, buf, false) ? std::string(buf) : std::string("(refused)");
    };
    EXPECT_EQ(read_item(item, "P_NOTES"), "");
    EXPECT_EQ(read_item(item, "P_NAME"), "(refused)");  // an item has no name of its own
    EXPECT_EQ(read_item(item, "GUID").size(), 38u);
    EXPECT_NE(read_item(item, "GUID"), read_item(other, "GUID"));
    const std::string before = sim_digest();
    char bad[] = "not a guid";
    EXPECT_FALSE(item_text(item, "GUID", bad, true));
    EXPECT_EQ(sim_digest(), before);
    char guid[] = "{01234567-89AB-CDEF-0123-456789ABCDEF}";
    EXPECT_TRUE(item_text(item, "GUID", guid, true));
    EXPECT_EQ(read_item(item, "GUID"), guid);
    char notes[] = "take two";
    EXPECT_TRUE(item_text(item, "P_NOTES", notes, true));
    EXPECT_EQ(read_item(item, "P_NOTES"), "take two");
    char ext[] = "42";
    EXPECT_TRUE(item_text(item, "P_EXT:mine", ext, true));
    EXPECT_EQ(read_item(item, "P_EXT:mine"), "42");
    EXPECT_NE(std::string(sim_digest()).find("P_EXT:mine=2:42"), std::string::npos);
    char name[] = "Drums";
    EXPECT_TRUE(track_text(track, "P_NAME", name, true));
    buf[0] = '\0';
    EXPECT_TRUE(track_text(track, "P_NAME", buf, false));
    EXPECT_STREQ(buf, "Drums");
    char empty[] = "";
    EXPECT_TRUE(item_text(item, "P_EXT:mine", empty, true));
    EXPECT_EQ(std::string(sim_digest()).find("P_EXT:mine"), std::string::npos);
}

// Splitting: the left part keeps its start and fade-in, the right part the
// rest, the fade-out and offsets advanced by the cut times the rate.
TEST_F(TestHost, SplitFollowsTheRule) {
    auto split = host<MediaItem* (*)(MediaItem*, double)>("SplitMediaItem");
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 1.0, 4.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    SetMediaItemInfo_Value(item, "D_FADEINLEN", 0.5);
    SetMediaItemInfo_Value(item, "D_FADEOUTLEN", 0.25);
    SetMediaItemInfo_Value(item, "D_VOL", 0.5);
    SetMediaItemInfo_Value(item, "B_MUTE", 1);
    SetMediaItemSelected(item, true);
    SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", 2.0);
    SetMediaItemTakeInfo_Value(take, "D_STARTOFFS", 0.1);
    for (double outside : {1.0, 5.0, 0.0, 7.0}) EXPECT_EQ(split(item, outside), nullptr) << outside;
    const int sources = sim_live_sources();
    MediaItem* right = split(item, 2.5);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(sim_live_sources(), sources + 1);
    struct Expect {
        MediaItem* part;
        double position, length, fade_in, fade_out, offset;
    };
    for (const Expect& e : {Expect{item, 1.0, 1.5, 0.5, 0.0, 0.1}, Expect{right, 2.5, 2.5, 0.0, 0.25, 3.1}}) {
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "D_POSITION"), e.position);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "D_LENGTH"), e.length);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "D_FADEINLEN"), e.fade_in);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "D_FADEOUTLEN"), e.fade_out);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "D_VOL"), 0.5);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "B_MUTE"), 1.0);
        EXPECT_EQ(GetMediaItemInfo_Value(e.part, "B_UISEL"), 1.0);
        EXPECT_NEAR(GetMediaItemTakeInfo_Value(GetActiveTake(e.part), "D_STARTOFFS"), e.offset, 1e-12);
        EXPECT_EQ(GetMediaItemTakeInfo_Value(GetActiveTake(e.part), "D_PLAYRATE"), 2.0);
    }
    EXPECT_NE(GetMediaItemTake_Source(GetActiveTake(right)), GetMediaItemTake_Source(take));
    EXPECT_EQ(GetTrackMediaItem(track, 1), right);
}

// Actions by command id, undo points, dialog replies and the tempo map.
TEST_F(TestHost, ActionsUndoDialogsAndTempo) {
    auto command = host<void (*)(int, int)>("Main_OnCommand");
    auto count_tracks = host<int (*)(ReaProject*)>("CountTracks");
    MediaTrack* t0 = add_track();
    MediaTrack* t1 = add_track();
    add_item(t0, 0.0, 1.0);
    add_item(t1, 0.0, 1.0);
    add_item(t1, 2.0, 1.0);
    struct Step {
        int command;
        int items, selected_items, tracks, selected_tracks;
    };
    const Step steps[] = {
        {40182, 3, 3, 2, 0}, {40289, 3, 0, 2, 0}, {40296, 3, 0, 2, 2},
        {40297, 3, 0, 2, 0}, {40001, 3, 0, 3, 1},  // a new last track, the only selected one
        {40005, 3, 0, 2, 0},                       // and gone again
    };
    for (const Step& s : steps) {
        command(s.command, 0);
        EXPECT_EQ(CountMediaItems(nullptr), s.items) << s.command;
        EXPECT_EQ(CountSelectedMediaItems(nullptr), s.selected_items) << s.command;
        EXPECT_EQ(count_tracks(nullptr), s.tracks) << s.command;
        EXPECT_EQ(CountSelectedTracks(nullptr), s.selected_tracks) << s.command;
    }
    SetTrackSelected(t1, true);
    command(40421, 0);
    EXPECT_EQ(CountSelectedMediaItems(nullptr), 2);
    SetEditCurPos2(nullptr, 2.5, false, false);
    command(40012, 0);
    EXPECT_EQ(CountMediaItems(nullptr), 4);
    command(40006, 0);
    EXPECT_EQ(CountMediaItems(nullptr), 1);
    EXPECT_EQ(sim_take_host_error(), nullptr);
    command(12345, 0);
    EXPECT_NE(std::string(sim_take_host_error()).find("12345"), std::string::npos);
    EXPECT_EQ(sim_take_host_error(), nullptr);  // reported once

    auto begin = host<void (*)()>("Undo_BeginBlock");
    auto end = host<void (*)(const char*, int)>("Undo_EndBlock");
    end("stray", -1);  // ignored
    begin();
    begin();
    host<void (*)(const char*)>("Undo_OnStateChange")("inside");
    end("inner", 4);
    EXPECT_EQ(sim_undo_depth(), 1);
    end("outer", -1);
    host<void (*)(const char*, int, int)>("Undo_OnStateChangeEx")("alone", 8, -1);
    ASSERT_EQ(sim_undo_count(), 2);
    EXPECT_STREQ(sim_undo_description(0), "outer");
    EXPECT_EQ(sim_undo_flags(1), 8);

    auto inputs = host<bool (*)(const char*, int, const char*, char*, int)>("GetUserInputs");
    char csv[64] = "0,0";
    sim_queue_user_inputs(1, "-3,0.5");
    sim_queue_user_inputs(0, "");
    EXPECT_TRUE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));
    EXPECT_STREQ(csv, "-3,0.5");
    EXPECT_FALSE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));  // cancelled
    EXPECT_FALSE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));  // nothing queued
    EXPECT_STREQ(csv, "-3,0.5");
    sim_set_message_box_answer(6);
    sim_queue_message_box(2);
    EXPECT_EQ(ShowMessageBox("?", "t", 1), 2);
    EXPECT_EQ(ShowMessageBox("?", "t", 4), 6);

    auto to_time = host<double (*)(double)>("TimeMap_QNToTime");
    EXPECT_EQ(to_time(4.0), 2.0);
    const std::string before = sim_digest();
    ASSERT_TRUE(sim_set_tempo(nullptr, 90.0));
    EXPECT_NE(sim_digest(), before);
    EXPECT_EQ(to_time(3.0), 2.0);
    EXPECT_EQ(host<double (*)()>("Master_GetTempo")(), 90.0);
}
