// The test host itself, on projects: item and track order, selection, project
// tabs, and which handles are valid. A wrong answer here would mislead every
// other test.
#include <cstdint>

#include "sim_test_host.h"

using namespace ko_test;

// Items are ordered by track first and position second. Positions 1.0 and 5.0 on t0 take indices 0
// and 1. t1's item at 0.0 comes third even though its position is the smallest.
TEST_F(TestHost, ItemsAreOrderedTrackByTrackThenByPosition) {
    MediaTrack* t0 = add_track();
    MediaTrack* t1 = add_track();
    MediaItem* late = add_item(t0, 5.0, 1.0);
    MediaItem* other = add_item(t1, 0.0, 1.0);
    MediaItem* early = add_item(t0, 1.0, 1.0);
    ASSERT_EQ(CountMediaItems(nullptr), 3);
    EXPECT_EQ(GetMediaItem(nullptr, 0), early);
    EXPECT_EQ(GetMediaItem(nullptr, 1), late);
    EXPECT_EQ(GetMediaItem(nullptr, 2), other);
    // Indices past the end, or below zero, give nullptr rather than failing.
    EXPECT_EQ(GetMediaItem(nullptr, 3), nullptr);
    EXPECT_EQ(GetMediaItem(nullptr, -1), nullptr);
    EXPECT_EQ(GetTrackMediaItem(t0, 0), early);
    EXPECT_EQ(CountTrackMediaItems(t1), 1);

    // moving an item reorders its track
    SetMediaItemInfo_Value(late, "D_POSITION", 0.5);
    // After moving to 0.5, late sorts ahead of early at 1.0, so both the global and the per-track
    // index of each shift by one.
    EXPECT_EQ(GetMediaItem(nullptr, 0), late);
    EXPECT_EQ(GetTrackMediaItem(t0, 1), early);

    // selection follows the same order; selected tracks likewise
    SetMediaItemSelected(other, true);
    SetMediaItemSelected(early, true);
    EXPECT_EQ(CountSelectedMediaItems(nullptr), 2);
    // Selected items come in item order, not in the order they were selected: early was selected
    // second but is selected index 0.
    EXPECT_EQ(GetSelectedMediaItem(nullptr, 0), early);
    EXPECT_EQ(GetSelectedMediaItem(nullptr, 1), other);
    SetTrackSelected(t1, true);
    EXPECT_EQ(CountSelectedTracks(nullptr), 1);
    EXPECT_EQ(GetSelectedTrack(nullptr, 0), t1);
    // SetOnlyTrackSelected clears t1, so the selection holds t0 alone and index 1 is empty.
    SetOnlyTrackSelected(t0);
    EXPECT_EQ(GetSelectedTrack(nullptr, 0), t0);
    EXPECT_EQ(GetSelectedTrack(nullptr, 1), nullptr);
}

// Many items made on tracks in turn, then deleted from the back, from the
// middle and from the front: the order and the selection are always what
// they would be if rebuilt from scratch.
TEST_F(TestHost, OrderAndSelectionHoldThroughDeletions) {
    // Item i goes to track i % 3 at position i with length 0.5, so each track holds 100 items.
    // Every fourth item is selected, 75 in all.
    MediaTrack* tracks[3] = {add_track(), add_track(), add_track()};
    for (int i = 0; i < 300; ++i) {
        MediaItem* item = add_item(tracks[i % 3], i, 0.5);
        if (i % 4 == 0) SetMediaItemSelected(item, true);
    }
    auto selected_now = host<bool (*)(MediaItem*)>("IsMediaItemSelected");
    // Rebuilds the expected order from the per-track lists and checks the global list, the
    // selected list, both counts and sim_item_count_all against it. A failed ASSERT here ends only
    // that call of the lambda.
    const auto expect_order = [&] {
        int index = 0, selected = 0;
        for (MediaTrack* track : tracks) {
            for (int k = 0; k < CountTrackMediaItems(track); ++k, ++index) {
                MediaItem* item = GetTrackMediaItem(track, k);
                ASSERT_EQ(GetMediaItem(nullptr, index), item);
                if (selected_now(item)) {
                    ASSERT_EQ(GetSelectedMediaItem(nullptr, selected++), item);
                }
            }
        }
        ASSERT_EQ(CountMediaItems(nullptr), index);
        ASSERT_EQ(CountSelectedMediaItems(nullptr), selected);
        ASSERT_EQ(sim_item_count_all(), index);
    };
    expect_order();
    // from the back, with the order looked at between deletions
    for (int k = 0; k < 50; ++k) {
        // The last global index is always the latest item on the last track. These 50 deletions
        // therefore trim tracks[2] while the other two tracks keep all their items.
        const int last = CountMediaItems(nullptr) - 1;
        MediaItem* item = GetMediaItem(nullptr, last);
        ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
        ASSERT_EQ(CountMediaItems(nullptr), last);
        ASSERT_EQ(GetMediaItem(nullptr, last), nullptr);
        expect_order();
    }
    // from the middle and the front
    for (int index : {120, 5, 0, 60}) {
        // Each index is looked up afresh, so it hits whatever item holds that index after the
        // earlier deletions.
        MediaItem* item = GetMediaItem(nullptr, index);
        ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
        expect_order();
    }
    // an item written where it stands keeps its place; moved, it takes its new one
    MediaItem* first = GetMediaItem(nullptr, 0);
    // Rewriting an unchanged position must not move the item. 1000 lies past every other position,
    // so the next write makes it the last item on tracks[0].
    SetMediaItemInfo_Value(first, "D_POSITION", GetMediaItemInfo_Value(first, "D_POSITION"));
    EXPECT_EQ(GetMediaItem(nullptr, 0), first);
    SetMediaItemInfo_Value(first, "D_POSITION", 1000.0);
    EXPECT_EQ(GetTrackMediaItem(tracks[0], CountTrackMediaItems(tracks[0]) - 1), first);
    expect_order();
}

// One item on the tone file holds one live source. Deleting the item frees it, and a second delete
// of the same handle returns false.
TEST_F(TestHost, HandlesAreValidOnlyWhileAlive) {
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0, stereo_.c_str());
    EXPECT_TRUE(ValidatePtr(item, "MediaItem*"));
    EXPECT_FALSE(ValidatePtr(item, "MediaTrack*"));
    EXPECT_TRUE(ValidatePtr(track, "MediaTrack*"));
    EXPECT_TRUE(ValidatePtr(GetItemProjectContext(item), "ReaProject*"));
    EXPECT_FALSE(ValidatePtr(nullptr, "MediaItem*"));
    EXPECT_EQ(sim_live_sources(), 1);
    ASSERT_TRUE(DeleteTrackMediaItem(track, item));
    EXPECT_FALSE(ValidatePtr(item, "MediaItem*"));
    EXPECT_EQ(sim_live_sources(), 0);
    EXPECT_FALSE(DeleteTrackMediaItem(track, item));

    // The track made while the new tab is active belongs to that tab, so closing the tab
    // invalidates both the tab and the track.
    ReaProject* tab = sim_project_add();
    sim_project_activate(tab);
    MediaTrack* there = add_track();
    ASSERT_TRUE(sim_project_close(tab));
    EXPECT_FALSE(ValidatePtr(tab, "ReaProject*"));
    EXPECT_FALSE(ValidatePtr(there, "MediaTrack*"));
    EXPECT_TRUE(ValidatePtr(track, "MediaTrack*"));  // the first tab is active again
    EXPECT_EQ(GetTrack(nullptr, 0), track);
}

// Items, takes and tracks are checked where they are stored: no pointer that
// is not a live object of the named type passes, wherever it points.
TEST_F(TestHost, OnlyALiveObjectOfTheNamedTypePasses) {
    // A pointer passes only if it is a live object of the named type. An address eight bytes into
    // the item, a take named as an item, a stack variable and an arbitrary address all fail, and
    // getters given them answer neutrally.
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    ASSERT_NE(take, nullptr);
    auto* inside_item = reinterpret_cast<MediaItem*>(reinterpret_cast<char*>(item) + 8);
    EXPECT_FALSE(ValidatePtr(inside_item, "MediaItem*"));
    EXPECT_EQ(GetActiveTake(inside_item), nullptr);
    EXPECT_FALSE(ValidatePtr(take, "MediaItem*"));
    EXPECT_FALSE(ValidatePtr(item, "MediaItem_Take*"));
    EXPECT_FALSE(ValidatePtr(track, "MediaItem*"));
    EXPECT_EQ(GetMediaItemInfo_Value(reinterpret_cast<MediaItem*>(take), "D_LENGTH"), 0.0);
    int local = 0;
    EXPECT_FALSE(ValidatePtr(&local, "MediaItem*"));
    EXPECT_FALSE(ValidatePtr(reinterpret_cast<void*>(std::uintptr_t(1) << 20), "MediaTrack*"));

    // Deleting the item also ends its take, so reads through the stale take give 0.
    ASSERT_TRUE(DeleteTrackMediaItem(track, item));
    EXPECT_FALSE(ValidatePtr(take, "MediaItem_Take*"));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), 0.0);
    EXPECT_EQ(sim_item_count_all(), 0);

    // a removed track gives its room back; what comes after it is sound
    MediaTrack* gone = add_track();
    // Deleting this track takes its 40 items and their 40 sources with it, bringing both counts to
    // 0.
    for (int i = 0; i < 40; ++i) add_item(gone, i, 1.0, stereo_.c_str());
    host<void (*)(MediaTrack*)>("DeleteTrack")(gone);
    EXPECT_FALSE(ValidatePtr(gone, "MediaTrack*"));
    EXPECT_EQ(sim_item_count_all(), 0);
    EXPECT_EQ(sim_live_sources(), 0);
    // Positions run from 100 down to 1, so the sorted list must hold position 1 + i at index i.
    // Index 0 is the last item added, at 1.0, and index 99 the first, at 100.0.
    for (int i = 0; i < 100; ++i) add_item(track, 100.0 - i, 1.0, stereo_.c_str());
    EXPECT_EQ(sim_item_count_all(), 100);
    EXPECT_EQ(CountMediaItems(nullptr), 100);
    for (int i = 0; i < 100; ++i) {
        MediaItem* it = GetMediaItem(nullptr, i);
        ASSERT_TRUE(ValidatePtr(it, "MediaItem*"));
        EXPECT_EQ(GetMediaItemInfo_Value(it, "D_POSITION"), 1.0 + i);
        EXPECT_TRUE(ValidatePtr(GetActiveTake(it), "MediaItem_Take*"));
    }
}

TEST_F(TestHost, ProjectTabsAreEnumeratedAndSwitched) {
    // The tab calls are fetched by name and asserted present before they are used.
    auto enum_projects = host<ReaProject* (*)(int, char*, int)>("EnumProjects");
    auto select = host<void (*)(ReaProject*)>("SelectProjectInstance");
    auto validate2 = host<bool (*)(ReaProject*, void*, const char*)>("ValidatePtr2");
    ASSERT_NE(enum_projects, nullptr);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(validate2, nullptr);

    ReaProject* first = sim_project_active();
    ReaProject* second = sim_project_add();
    char name[16] = "stale";
    // Index -1 means the active tab, and the name buffer is overwritten with an empty string
    // rather than left stale. Indices 0 and 1 follow creation order; 2 and -2 give nullptr.
    EXPECT_EQ(enum_projects(-1, name, sizeof name), first);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(enum_projects(0, nullptr, 0), first);
    EXPECT_EQ(enum_projects(1, nullptr, 0), second);
    EXPECT_EQ(enum_projects(2, nullptr, 0), nullptr);
    EXPECT_EQ(enum_projects(-2, nullptr, 0), nullptr);

    select(second);
    EXPECT_EQ(sim_project_active(), second);
    EXPECT_EQ(enum_projects(-1, nullptr, 0), second);
    // A null project, and a valid one while sim_refuse_project_switch(1) is in force, both leave
    // the active tab unchanged.
    select(nullptr);
    EXPECT_EQ(sim_project_active(), second);
    sim_refuse_project_switch(1);
    select(first);
    EXPECT_EQ(sim_project_active(), second);
    sim_refuse_project_switch(0);
    select(first);
    EXPECT_EQ(sim_project_active(), first);
    ASSERT_TRUE(sim_project_close(second));
    select(second);  // gone: nothing happens
    EXPECT_EQ(sim_project_active(), first);

    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0);
    // Each row gives the project to look in (null meaning the active one), the pointer, the type
    // name and the expected answer. A closed tab, a wrong type, a null pointer and a null type
    // name all fail.
    const struct {
        ReaProject* proj;
        void* pointer;
        const char* type;
        bool valid;
    } cases[] = {
        {nullptr, item, "MediaItem*", true},     {first, item, "MediaItem*", true},
        {nullptr, track, "MediaTrack*", true},   {nullptr, first, "ReaProject*", true},
        {nullptr, second, "ReaProject*", false}, {nullptr, item, "MediaTrack*", false},
        {nullptr, nullptr, "MediaItem*", false}, {first, item, nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validate2(c.proj, c.pointer, c.type), c.valid) << (c.type ? c.type : "(null)");
    }
}
