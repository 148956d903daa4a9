// The test host itself: where a wrong answer here would mislead every other
// test.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>

#include "host_fixture.h"

using namespace ko_test;

namespace {

// Fixture for the host's own tests. On top of HostTest it owns a temporary directory and writes
// into it a one-second, two-channel, 44100 Hz tone that tests use as a real media file.
class TestHost : public HostTest {
protected:
    // The base SetUp runs first. ASSERT then stops the test if the tone cannot be written, so no
    // body runs without the file.
    void SetUp() override {
        HostTest::SetUp();
        stereo_ = dir_ / "stereo.wav";
        ASSERT_TRUE(sim_write_tone(stereo_.c_str(), "wav", 44100, 2, 1.0, 100.0, 0.5));
    }
    // The directory lasts as long as the fixture; stereo_ holds the full path of the tone inside
    // it.
    TempDir dir_;
    std::string stereo_;
};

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
    EXPECT_EQ(GetMediaItem(nullptr, 3), nullptr);
    // Out-of-range indices, past the end or negative, return nullptr.
    EXPECT_EQ(GetMediaItem(nullptr, -1), nullptr);
    EXPECT_EQ(GetTrackMediaItem(t0, 0), early);
    EXPECT_EQ(CountTrackMediaItems(t1), 1);

    // moving an item reorders its track
    SetMediaItemInfo_Value(late, "D_POSITION", 0.5);
    // Moving late to 0.5 puts it ahead of early at 1.0 on t0.
    EXPECT_EQ(GetMediaItem(nullptr, 0), late);
    EXPECT_EQ(GetTrackMediaItem(t0, 1), early);

    // selection follows the same order; selected tracks likewise
    SetMediaItemSelected(other, true);
    SetMediaItemSelected(early, true);
    EXPECT_EQ(CountSelectedMediaItems(nullptr), 2);
    // The selected list follows item order, not the order of the SetMediaItemSelected calls.
    EXPECT_EQ(GetSelectedMediaItem(nullptr, 0), early);
    EXPECT_EQ(GetSelectedMediaItem(nullptr, 1), other);
    SetTrackSelected(t1, true);
    EXPECT_EQ(CountSelectedTracks(nullptr), 1);
    EXPECT_EQ(GetSelectedTrack(nullptr, 0), t1);
    // SetOnlyTrackSelected replaces t1's selection rather than adding t0 to it.
    SetOnlyTrackSelected(t0);
    EXPECT_EQ(GetSelectedTrack(nullptr, 0), t0);
    EXPECT_EQ(GetSelectedTrack(nullptr, 1), nullptr);
}

TEST_F(TestHost, HandlesAreValidOnlyWhileAlive) {
    MediaTrack* track = add_track();
    // An item built on the tone file holds one live source until the item is deleted.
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
    // A handle already deleted is refused on a second delete.
    EXPECT_FALSE(DeleteTrackMediaItem(track, item));

    // The new tab is made active before add_track, so the track there lives in it and dies when
    // the tab closes.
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
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    ASSERT_NE(take, nullptr);
    // This address lies eight bytes inside a live item. It must not pass as an item, and
    // GetActiveTake on it gives nullptr.
    auto* inside_item = reinterpret_cast<MediaItem*>(reinterpret_cast<char*>(item) + 8);
    EXPECT_FALSE(ValidatePtr(inside_item, "MediaItem*"));
    EXPECT_EQ(GetActiveTake(inside_item), nullptr);
    EXPECT_FALSE(ValidatePtr(take, "MediaItem*"));
    EXPECT_FALSE(ValidatePtr(item, "MediaItem_Take*"));
    EXPECT_FALSE(ValidatePtr(track, "MediaItem*"));
    // A take handed in as an item reads as length 0 rather than exposing the take's memory.
    EXPECT_EQ(GetMediaItemInfo_Value(reinterpret_cast<MediaItem*>(take), "D_LENGTH"), 0.0);
    int local = 0;
    EXPECT_FALSE(ValidatePtr(&local, "MediaItem*"));
    EXPECT_FALSE(ValidatePtr(reinterpret_cast<void*>(std::uintptr_t(1) << 20), "MediaTrack*"));

    // Deleting the item ends its take too, and reads through the stale take give 0.
    ASSERT_TRUE(DeleteTrackMediaItem(track, item));
    EXPECT_FALSE(ValidatePtr(take, "MediaItem_Take*"));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), 0.0);
    EXPECT_EQ(sim_item_count_all(), 0);

    // a removed track gives its room back; what comes after it is sound
    MediaTrack* gone = add_track();
    // The 40 items on this track, and their sources, go with the track, leaving both counts at 0.
    for (int i = 0; i < 40; ++i) add_item(gone, i, 1.0, stereo_.c_str());
    host<void (*)(MediaTrack*)>("DeleteTrack")(gone);
    EXPECT_FALSE(ValidatePtr(gone, "MediaTrack*"));
    EXPECT_EQ(sim_item_count_all(), 0);
    EXPECT_EQ(sim_live_sources(), 0);
    // Added at 100 down to 1, the items must sort so that index i holds position 1 + i; index 0 is
    // the item placed last, at 1.0.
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

// Many items made on tracks in turn, then deleted from the back, from the
// middle and from the front: the order and the selection are always what
// they would be if rebuilt from scratch.
TEST_F(TestHost, OrderAndSelectionHoldThroughDeletions) {
    // Round-robin over three tracks: item i lands on track i % 3 at position i, 0.5 long, giving
    // 100 per track. Items with i % 4 == 0, 75 of them, start selected.
    MediaTrack* tracks[3] = {add_track(), add_track(), add_track()};
    for (int i = 0; i < 300; ++i) {
        MediaItem* item = add_item(tracks[i % 3], i, 0.5);
        if (i % 4 == 0) SetMediaItemSelected(item, true);
    }
    auto selected_now = host<bool (*)(MediaItem*)>("IsMediaItemSelected");
    // Walks each track's list to build the order the global and selected lists must match, and
    // checks all three counts at the end.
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
        // Deleting the current last index shortens the list by exactly one and leaves that index
        // empty.
        const int last = CountMediaItems(nullptr) - 1;
        MediaItem* item = GetMediaItem(nullptr, last);
        ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
        ASSERT_EQ(CountMediaItems(nullptr), last);
        ASSERT_EQ(GetMediaItem(nullptr, last), nullptr);
        expect_order();
    }
    // from the middle and the front
    for (int index : {120, 5, 0, 60}) {
        // Indices are resolved after each earlier deletion, so these hit whichever items hold them
        // at that moment.
        MediaItem* item = GetMediaItem(nullptr, index);
        ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
        expect_order();
    }
    // an item written where it stands keeps its place; moved, it takes its new one
    MediaItem* first = GetMediaItem(nullptr, 0);
    // An unchanged position leaves the item at index 0. Position 1000 is beyond all others, so the
    // item ends up last on tracks[0].
    SetMediaItemInfo_Value(first, "D_POSITION", GetMediaItemInfo_Value(first, "D_POSITION"));
    EXPECT_EQ(GetMediaItem(nullptr, 0), first);
    SetMediaItemInfo_Value(first, "D_POSITION", 1000.0);
    EXPECT_EQ(GetTrackMediaItem(tracks[0], CountTrackMediaItems(tracks[0]) - 1), first);
    expect_order();
}

TEST_F(TestHost, InsertMediaPlacesTheFileAtTheCursorOnTheSelectedTrack) {
    MediaTrack* t0 = add_track();
    MediaTrack* t1 = add_track();
    // The old item is selected so the test can show that inserting leaves only the new item
    // selected.
    MediaItem* old = add_item(t0, 0.0, 1.0);
    SetMediaItemSelected(old, true);
    SetOnlyTrackSelected(t1);
    // The cursor at 4.0 and t1 as the only selected track decide where the file lands.
    SetEditCurPos2(nullptr, 4.0, true, true);
    ASSERT_EQ(InsertMedia(stereo_.c_str(), 0), 1);
    ASSERT_EQ(CountSelectedMediaItems(nullptr), 1);
    MediaItem* item = GetSelectedMediaItem(nullptr, 0);
    EXPECT_EQ(GetMediaItem_Track(item), t1);
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_POSITION"), 4.0);
    // The item's length comes from the one-second tone.
    EXPECT_NEAR(GetMediaItemInfo_Value(item, "D_LENGTH"), 1.0, 1e-9);
    EXPECT_STREQ(GetTakeName(GetActiveTake(item)), "stereo.wav");
    EXPECT_EQ(GetCursorPositionEx(nullptr), 4.0);  // unless the host is told to move it
    // With cursor moving switched on, inserting the one-second file at 4.0 leaves the cursor at
    // 5.0.
    sim_set_insert_moves_cursor(1);
    InsertMedia(stereo_.c_str(), 0);
    EXPECT_NEAR(GetCursorPositionEx(nullptr), 5.0, 1e-9);

    // A missing file, a directory and a null path each return 0 and add no item.
    const int before = CountMediaItems(nullptr);
    EXPECT_EQ(InsertMedia((dir_ / "missing.wav").c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(dir_.path().c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(nullptr, 0), 0);
    EXPECT_EQ(CountMediaItems(nullptr), before);
}

TEST_F(TestHost, SourcesReadFromRealFiles) {
    // Each row names a file, the format passed to sim_write_tone, its rate and channels, and the
    // source type and bit depth expected back. The two compressed formats report 0 bits.
    const struct {
        const char* name;
        const char* format;
        int rate, channels;
        const char* type;
        int bits;
    } files[] = {
        {"a.wav", "wav", 44100, 2, "WAVE", 16},   {"b.wav", "wav24", 48000, 1, "WAVE", 24},
        {"c.flac", "flac", 44100, 2, "FLAC", 16}, {"d.ogg", "ogg", 44100, 2, "VORBIS", 0},
        {"e.mp3", "mp3", 44100, 2, "MP3", 0},
    };
    auto create = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile");
    for (const auto& f : files) {
        const std::string path = dir_ / f.name;
        ASSERT_TRUE(sim_write_tone(path.c_str(), f.format, f.rate, f.channels, 1.0, 440.0, 0.5)) << f.name;
        PCM_source* source = create(path.c_str());
        ASSERT_NE(source, nullptr) << f.name;
        char type[64];
        GetMediaSourceType(source, type, sizeof type);
        EXPECT_STREQ(type, f.type);
        EXPECT_EQ(GetMediaSourceSampleRate(source), f.rate);
        EXPECT_EQ(GetMediaSourceNumChannels(source), f.channels);
        EXPECT_EQ(source->GetBitsPerSample(), f.bits) << f.name;
        EXPECT_NEAR(source->GetLength(), 1.0, 0.06) << f.name;  // mp3 frames pad a little
        EXPECT_EQ(std::string(source->GetFileName()), path);
        // A duplicate is a separate source on the same file. Both are destroyed so the live count
        // can return to 0.
        PCM_source* copy = source->Duplicate();
        EXPECT_STREQ(copy->GetFileName(), source->GetFileName());
        PCM_Source_Destroy(copy);
        PCM_Source_Destroy(source);
    }
    EXPECT_EQ(sim_live_sources(), 0);
    // A missing file and a null path both give nullptr.
    EXPECT_EQ(create((dir_ / "none.wav").c_str()), nullptr);
    EXPECT_EQ(create(nullptr), nullptr);
}

TEST_F(TestHost, PeaksOfAToneAtItsAmplitude) {
    const std::string path = dir_ / "quiet.wav";
    // A mono 48000 Hz tone of 100 Hz at amplitude 0.25. The item covers its first 0.5 seconds,
    // placed at 2.0.
    ASSERT_TRUE(sim_write_tone(path.c_str(), "wavf", 48000, 1, 1.0, 100.0, 0.25));
    MediaItem* item = add_item(add_track(), 2.0, 0.5, path.c_str());
    // 500 points at a peak rate of 1000 per second span exactly the item's 0.5 seconds from 2.0.
    const int n = 500;
    // The buffer is pre-filled with -7 so untouched slots would show. Maxima fill the first n
    // entries and minima the next n.
    std::vector<double> buf(3 * n, -7.0);
    const int result = GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data());
    // The low 20 bits of the result carry the number of points written.
    EXPECT_EQ(result & 0xFFFFF, n);
    EXPECT_EQ(result >> 24, 0);  // no extra data
    double top = 0, bottom = 0;
    for (int k = 0; k < n; ++k) {
        top = std::max(top, buf[k]);
        bottom = std::min(bottom, buf[n + k]);
        // Each point's minimum must not exceed its maximum.
        EXPECT_LE(buf[n + k], buf[k]);
    }
    EXPECT_NEAR(top, 0.25, 1e-3);
    EXPECT_NEAR(bottom, -0.25, 1e-3);
    // one 100 Hz period spans 10 points: its peak is in every window of 10
    EXPECT_NEAR(*std::max_element(buf.begin(), buf.begin() + 10), 0.25, 1e-3);

    // With sim_refuse_peaks(1), the same request returns 0.
    sim_refuse_peaks(1);
    EXPECT_EQ(GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data()), 0);
}

TEST_F(TestHost, ProjectTabsAreEnumeratedAndSwitched) {
    auto enum_projects = host<ReaProject* (*)(int, char*, int)>("EnumProjects");
    auto select = host<void (*)(ReaProject*)>("SelectProjectInstance");
    auto validate2 = host<bool (*)(ReaProject*, void*, const char*)>("ValidatePtr2");
    ASSERT_NE(enum_projects, nullptr);
    ASSERT_NE(select, nullptr);
    ASSERT_NE(validate2, nullptr);

    ReaProject* first = sim_project_active();
    ReaProject* second = sim_project_add();
    char name[16] = "stale";
    // Index -1 returns the active tab and clears the stale name buffer.
    EXPECT_EQ(enum_projects(-1, name, sizeof name), first);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(enum_projects(0, nullptr, 0), first);
    EXPECT_EQ(enum_projects(1, nullptr, 0), second);
    EXPECT_EQ(enum_projects(2, nullptr, 0), nullptr);
    EXPECT_EQ(enum_projects(-2, nullptr, 0), nullptr);

    select(second);
    EXPECT_EQ(sim_project_active(), second);
    EXPECT_EQ(enum_projects(-1, nullptr, 0), second);
    // Selecting nullptr changes nothing; the refusal switch then blocks a valid switch until it is
    // turned off.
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
    // Rows pair a project (null meaning the active one), a pointer and a type name with the
    // expected answer. A closed tab, a mismatched type, a null pointer and a null type all fail.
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

TEST_F(TestHost, PlaceholderSourcesAreCountedUntilDestroyed) {
    MediaItem* item = add_item(add_track(), 0.0, 1.0);
    auto add_take = host<MediaItem_Take* (*)(MediaItem*)>("AddTakeToMediaItem");
    // By default, AddTakeToMediaItem gives a take with no source at all.
    EXPECT_EQ(GetMediaItemTake_Source(add_take(item)), nullptr);  // off: a new take has no source

    sim_placeholder_sources(1);
    // With placeholders on, each new take gets a source with empty type, null file name and zero
    // length, and each one is counted as live.
    MediaItem_Take* take = add_take(item);
    PCM_source* placeholder = GetMediaItemTake_Source(take);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(GetMediaItemTake_Source(add_take(item)), placeholder);  // one of its own per take
    EXPECT_EQ(sim_live_sources(), 2);
    char type[16] = "x";
    GetMediaSourceType(placeholder, type, sizeof type);
    EXPECT_STREQ(type, "");
    EXPECT_EQ(placeholder->GetFileName(), nullptr);
    EXPECT_EQ(placeholder->GetLength(), 0.0);

    // replaced the way REAPER asks: read the old, set the new, destroy the old
    PCM_source* file = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile")(stereo_.c_str());
    // Reading P_SOURCE with a null value returns the current source without changing it. The next
    // call stores file in its place.
    auto* old = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
    GetSetMediaItemTakeInfo(take, "P_SOURCE", file);
    // Three are live here: the file, the old placeholder not yet destroyed, and the third take's
    // placeholder.
    EXPECT_EQ(sim_live_sources(), 3);  // a test sees the leak until the old one goes
    PCM_Source_Destroy(old);
    EXPECT_EQ(sim_live_sources(), 2);
    // Deleting the item destroys the two sources its takes still hold.
    ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
    EXPECT_EQ(sim_live_sources(), 0);

    // sim_reset(0) turns placeholder sources off again, so a new take is back to having none.
    sim_reset(0);
    EXPECT_EQ(GetMediaItemTake_Source(add_take(add_item(add_track(), 0.0, 1.0))), nullptr);
}

TEST_F(TestHost, DigestChangesExactlyWhenTheProjectDoes) {
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 1.0, 2.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    const std::string start = sim_digest();

    // reading changes nothing, and neither does a refused or a neutral request
    CountMediaItems(nullptr);
    // Reads, a refused set and deselecting an item that was never selected must all leave the
    // digest as it was.
    GetMediaItemInfo_Value(item, "D_VOL");
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "NOT_A_PARAM", 3.0));
    SetMediaItemSelected(item, false);
    EXPECT_EQ(sim_digest(), start);

    auto create = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile");
    auto set_item = [item](const char* parm, double v) { SetMediaItemInfo_Value(item, parm, v); };
    auto set_take = [take](const char* parm, double v) { SetMediaItemTakeInfo_Value(take, parm, v); };
    // Each change runs in turn and must move the digest away from the state just before it. Values
    // of 1e-300 and the smallest positive double show that the digest keeps full precision.
    const std::function<void()> changes[] = {
        [&] { set_item("D_POSITION", 1.5); },
        [&] { set_item("D_FADEOUTLEN", 0.25); },
        [&] { set_item("C_LOCK", 1.0); },
        [&] { set_item("B_LOOPSRC", 1.0); },
        [&] { set_item("D_SNAPOFFSET", 1e-300); },
        [&] { SetMediaItemSelected(item, true); },
        [&] { set_take("D_STARTOFFS", 0.5); },
        [&] { set_take("I_PITCHMODE", 3.0); },
        [&] { set_take("D_PAN", std::nextafter(0.0, 1.0)); },
        [&] { set_take_name(item, "renamed"); },
        [&] { SetTrackSelected(track, true); },
        [&] { SetEditCurPos2(nullptr, 7.0, false, false); },
        [&] { sim_set_frame_rate(nullptr, 25.0); },
        [&] { sim_set_transport(1, 3.0); },
        [&] { sim_project_add(); },
        [&] { add_track(); },
        [&] { AddTakeToMediaItem(item); },
        [&] {
            // Swaps the take's source as in the placeholder test. The file it opens is written
            // below, before the loop runs any lambda.
            auto* old = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
            GetSetMediaItemTakeInfo(take, "P_SOURCE", create((dir_ / "other.wav").c_str()));
            PCM_Source_Destroy(old);
        },
    };
    // Written after the array is built but before any change runs; only the last change opens it.
    ASSERT_TRUE(sim_write_tone((dir_ / "other.wav").c_str(), "wav", 44100, 2, 1.0, 100.0, 0.5));
    std::string before = sim_digest();
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const std::string after = sim_digest();
        EXPECT_NE(after, before) << "change " << i;
        before = after;
    }

    // a value put back is the same state again
    const std::string settled = sim_digest();
    // 1.0 is the item's D_VOL from the start, and no change touched it, so 0.5 then 1.0 returns
    // the digest to settled.
    set_item("D_VOL", 0.5);
    set_item("D_VOL", 1.0);
    EXPECT_EQ(sim_digest(), settled);
}

TEST_F(TestHost, NonFiniteValuesAreCountedWhereverTheyAreStored) {
    MediaItem* item = add_item(add_track(), 0.0, 1.0, stereo_.c_str());
    // The four writes hold NaN, +inf, -inf and NaN. Only three of them remain non-finite once
    // stored.
    EXPECT_EQ(sim_nonfinite_count(), 0);
    SetMediaItemInfo_Value(item, "D_LENGTH", std::nan(""));
    SetMediaItemInfo_Value(item, "D_VOL", HUGE_VAL);
    SetMediaItemTakeInfo_Value(GetActiveTake(item), "D_PITCH", -HUGE_VAL);
    SetMediaItemTakeInfo_Value(GetActiveTake(item), "I_CHANMODE", std::nan(""));  // kept as a whole number
    EXPECT_EQ(sim_nonfinite_count(), 3);
    EXPECT_NE(std::string(sim_digest()).find("D_LENGTH=nan"), std::string::npos);
    // A cursor in a freshly added tab counts too, and sim_reset(0) clears the count.
    SetEditCurPos2(sim_project_add(), HUGE_VAL, false, false);  // another tab's cursor counts too
    EXPECT_EQ(sim_nonfinite_count(), 4);
    sim_reset(0);
    EXPECT_EQ(sim_nonfinite_count(), 0);
}

TEST_F(TestHost, ScriptAdaptersFollowTheCallingConvention) {
    int count = 0;
    // sim_api_table returns the entry array and writes its length into count.
    const sim_api_entry* table = sim_api_table(&count);
    // Finds an entry by exact name; if none matches, the thrown std::runtime_error fails the test.
    const auto find = [&](const char* name) -> const sim_api_entry& {
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(table[i].name, name) == 0) return table[i];
        }
        throw std::runtime_error(name);
    };
    // A vararg adapter takes an array of pointer-sized arguments and its length. The check also
    // ties the table's func entry to what sim_get_func returns for that name.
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
    };
    // def holds two NUL-terminated strings back to back: the result type, then the comma-separated
    // parameter types that start just past the first terminator.
    for (const auto& d : defs) {
        const char* def = find(d.name).def;
        EXPECT_STREQ(def, d.result) << d.name;
        EXPECT_STREQ(def + std::strlen(def) + 1, d.params) << d.name;
    }

    MediaTrack* track = add_track();
    add_track();
    // Ints travel as pointer-sized integers: null project with index 0 gives the first track. A
    // widened -1 gives nullptr.
    void* get_track[] = {nullptr, reinterpret_cast<void*>(std::intptr_t{0})};
    EXPECT_EQ(vararg("GetTrack")(get_track, 2), track);
    get_track[1] = reinterpret_cast<void*>(std::intptr_t{-1});  // a negative int widened
    EXPECT_EQ(vararg("GetTrack")(get_track, 2), nullptr);

    double time = 2.5;
    // A double argument is passed as a pointer to it and the bools as integers. A void function's
    // adapter returns nullptr.
    void* set_cursor[] = {nullptr, &time, reinterpret_cast<void*>(std::intptr_t{1}), nullptr};
    EXPECT_EQ(vararg("SetEditCurPos2")(set_cursor, 4), nullptr);
    double cursor = -1.0;
    // For a double result, the slot after the arguments holds a pointer the adapter writes
    // through, so cursor goes from -1.0 to 2.5.
    void* get_cursor[] = {nullptr, &cursor};
    vararg("GetCursorPositionEx")(get_cursor, 2);
    EXPECT_EQ(cursor, 2.5);

    void* selected[] = {track};
    // A bool result comes back as the integer value of the returned pointer: 0 before
    // SetTrackSelected, 1 after.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("IsTrackSelected")(selected, 1)), 0);
    void* select[] = {track, reinterpret_cast<void*>(std::intptr_t{1})};
    vararg("SetTrackSelected")(select, 2);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("IsTrackSelected")(selected, 1)), 1);
    // get_track is reused with count 1, so only its null project slot is read.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(vararg("CountSelectedTracks")(get_track, 1)), 1);
}

TEST_F(TestHost, RegistryAndFaults) {
    plugin_register("API_X", reinterpret_cast<void*>(0x10));
    EXPECT_EQ(sim_registered("API_X"), reinterpret_cast<void*>(0x10));
    // A leading minus on the key removes the registration. The log keeps both calls in order, so
    // entry 1 is the removal.
    plugin_register("-API_X", reinterpret_cast<void*>(0x10));
    EXPECT_EQ(sim_registered("API_X"), nullptr);
    EXPECT_EQ(sim_register_log_count(), 2);
    EXPECT_STREQ(sim_register_log_key(1), "-API_X");

    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0);
    // While D_VOL is refused, the setter returns false and the value stays at its default of 1.
    sim_refuse_param("D_VOL", 1);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "D_VOL", 0.5));
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_VOL"), 1.0);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "NOT_A_PARAM", 1.0));
    // The refusal switches make the move and the delete return false.
    sim_refuse_move(1);
    EXPECT_FALSE(MoveMediaItemToTrack(item, add_track()));
    sim_refuse_delete(1);
    EXPECT_FALSE(DeleteTrackMediaItem(track, item));
    // A hidden function and an unknown name both give nullptr from sim_get_func.
    EXPECT_TRUE(sim_hide_function("GetTrack", 1));
    EXPECT_EQ(sim_get_func("GetTrack"), nullptr);
    EXPECT_EQ(sim_get_func("NoSuchFunction"), nullptr);
    // ShowMessageBox returns the answer set beforehand.
    sim_set_message_box_answer(6);
    EXPECT_EQ(ShowMessageBox("m", "t", 4), 6);
    // Each UpdateArrange call raises the counter by exactly one.
    const int updates = sim_update_arrange_count();
    UpdateArrange();
    EXPECT_EQ(sim_update_arrange_count(), updates + 1);
}

TEST_F(TestHost, BadInputToItsOwnInterfaceFailsCleanly) {
    // 0x1234 names no tab, so closing it, activating it or setting its frame rate each returns 0.
    auto* stranger = reinterpret_cast<ReaProject*>(0x1234);
    EXPECT_EQ(sim_project_close(stranger), 0);
    EXPECT_EQ(sim_project_close(nullptr), 0);  // the last tab stays
    EXPECT_EQ(sim_project_activate(stranger), 0);
    EXPECT_EQ(sim_set_frame_rate(stranger, 30), 0);
    // A NaN frame rate is refused even for the active tab.
    EXPECT_EQ(sim_set_frame_rate(nullptr, std::nan("")), 0);
    EXPECT_EQ(sim_set_transport(99, 0), 0);
    EXPECT_EQ(sim_refuse_param(nullptr, 1), 0);
    EXPECT_EQ(sim_hide_function(nullptr, 1), 0);
    // Log indices below zero or beyond the log give nullptr.
    EXPECT_EQ(sim_register_log_key(-1), nullptr);
    EXPECT_EQ(sim_register_log_key(100000), nullptr);
    EXPECT_EQ(sim_registered(nullptr), nullptr);
    EXPECT_EQ(sim_registered_key(7), nullptr);
    EXPECT_EQ(sim_delete_log_index(3), -1);
    // An unknown format name, a directory that does not exist, a null path and a sample rate of 0
    // each make sim_write_tone return 0.
    EXPECT_EQ(sim_write_tone((dir_ / "x.wav").c_str(), "aiff-ish", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone("/nonexistent/dir/x.wav", "wav", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone(nullptr, "wav", 44100, 2, 1, 440, 0.5), 0);
    EXPECT_EQ(sim_write_tone((dir_ / "x.wav").c_str(), "wav", 0, 2, 1, 440, 0.5), 0);

    // REAPER's functions given handles that name nothing answer neutrally
    auto* item = reinterpret_cast<MediaItem*>(0x42);
    auto* track = reinterpret_cast<MediaTrack*>(0x43);
    // Through handles that name nothing, reads give 0, nullptr or an empty list, and writes or
    // additions fail.
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_POSITION"), 0.0);
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "D_POSITION", 1.0));
    EXPECT_EQ(GetActiveTake(item), nullptr);
    EXPECT_EQ(CountTrackMediaItems(track), 0);
    EXPECT_EQ(GetTrackMediaItem(track, 0), nullptr);
    EXPECT_EQ(GetMediaTrackInfo_Value(track, "P_PROJECT"), 0.0);
    EXPECT_EQ(AddMediaItemToTrack(track), nullptr);
    EXPECT_EQ(GetMediaItem(stranger, 0), nullptr);
    char buf[8] = "x";
    // A null source still leaves the type buffer holding an empty string.
    GetMediaSourceType(nullptr, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
}

}  // namespace

// Every modelled parameter: what a new object holds, what a script's value
// becomes, and which the host refuses (read-only or unknown), changing nothing.
TEST_F(TestHost, ParametersKeepDefaultsRangesAndReadOnlyRules) {
    // Selects which of the three objects a row reads and writes through the get and set lambdas.
    enum Owner { ITEM, TAKE, TRACK };
    // The value before, the value written, whether the setter accepts it, and the value read
    // after. Rows share one item, take and track and run in order, so each starts from what
    // earlier rows left.
    struct Case {
        Owner owner;
        const char* name;
        double initial;
        double set;
        bool accepted;
        double after;
    };
    // Accepted rows whose after differs from set show bounding or truncation. Item D_VOL -1 reads
    // 0, D_FADEINDIR 2 reads 1, C_FADEOUTSHAPE 2.7 reads 2, track D_PAN 2 reads 1, and I_NCHAN
    // stays 2 when given 1.
    const Case cases[] = {
        {ITEM, "D_POSITION", 0, 2.5, true, 2.5},
        {ITEM, "D_LENGTH", 0, 3, true, 3},
        {ITEM, "D_VOL", 1, -1, true, 0},
        {ITEM, "B_MUTE_ACTUAL", 0, 1, true, 1},
        {ITEM, "B_MUTE", 0, 5, true, 1},
        {ITEM, "C_MUTE_SOLO", 0, -4, true, -1},
        {ITEM, "B_LOOPSRC", 0, 1, true, 1},
        {ITEM, "B_ALLTAKESPLAY", 0, 1, true, 1},
        {ITEM, "B_UISEL", 0, 1, true, 1},
        {ITEM, "C_BEATATTACHMODE", -1, 1, true, 1},
        {ITEM, "C_AUTOSTRETCH", 0, 1, true, 1},
        {ITEM, "C_LOCK", 0, 1, true, 1},
        {ITEM, "D_SNAPOFFSET", 0, 0.25, true, 0.25},
        {ITEM, "D_FADEINLEN", 0, 0.5, true, 0.5},
        {ITEM, "D_FADEOUTLEN", 0, 0.75, true, 0.75},
        {ITEM, "D_FADEINDIR", 0, 2, true, 1},
        {ITEM, "D_FADEOUTDIR", 0, -0.5, true, -0.5},
        {ITEM, "D_FADEINLEN_AUTO", -1, 0.1, true, 0.1},
        {ITEM, "D_FADEOUTLEN_AUTO", -1, -3, true, -1},
        {ITEM, "C_FADEINSHAPE", 0, 9, true, 6},
        {ITEM, "C_FADEOUTSHAPE", 0, 2.7, true, 2},
        {ITEM, "I_GROUPID", 0, 4, true, 4},
        {ITEM, "I_LASTY", 0, 10, false, 0},
        {ITEM, "I_LASTH", 0, 10, false, 0},
        {ITEM, "I_CUSTOMCOLOR", 0, 0x1FF0000, true, 0x1FF0000},
        {ITEM, "I_CURTAKE", 1, 0, true, 0},
        {ITEM, "I_CURTAKE", 0, 5, false, 0},
        {ITEM, "IP_ITEMNUMBER", 0, 3, false, 0},
        {ITEM, "F_FREEMODE_Y", 0, 0.5, true, 0.5},
        {ITEM, "F_FREEMODE_H", 1, 0.25, true, 0.25},
        {ITEM, "NOT_A_PARAM", 0, 1, false, 0},
        {TAKE, "D_STARTOFFS", 0, 0.5, true, 0.5},
        {TAKE, "D_VOL", 1, -0.5, true, -0.5},
        {TAKE, "D_PAN", 0, -3, true, -1},
        {TAKE, "D_PANLAW", -1, 0.5, true, 0.5},
        {TAKE, "D_PLAYRATE", 1, 2, true, 2},
        {TAKE, "D_PITCH", 0, -12, true, -12},
        {TAKE, "B_PPITCH", 0, 1, true, 1},
        {TAKE, "I_LASTY", 0, 1, false, 0},
        {TAKE, "I_LASTH", 0, 1, false, 0},
        {TAKE, "I_CHANMODE", 0, 3, true, 3},
        {TAKE, "I_PITCHMODE", -1, 2, true, 2},
        {TAKE, "I_CUSTOMCOLOR", 0, 0x1000005, true, 0x1000005},
        {TAKE, "IP_TAKENUMBER", 1, 0, false, 1},
        {TAKE, "NOT_A_PARAM", 0, 1, false, 0},
        {TRACK, "B_MUTE", 0, 1, true, 1},
        {TRACK, "B_PHASE", 0, 1, true, 1},
        {TRACK, "IP_TRACKNUMBER", 1, 4, false, 1},
        {TRACK, "I_SOLO", 0, 2, true, 2},
        {TRACK, "I_FXEN", 1, 0, true, 0},
        {TRACK, "I_RECARM", 0, 1, true, 1},
        {TRACK, "I_RECMODE", 0, 2, true, 2},
        {TRACK, "I_RECMON", 0, 1, true, 1},
        {TRACK, "I_SELECTED", 0, 1, true, 1},
        {TRACK, "I_FOLDERDEPTH", 0, -1, true, -1},
        {TRACK, "I_FOLDERCOMPACT", 0, 2, true, 2},
        {TRACK, "I_CUSTOMCOLOR", 0, 0x1000000, true, 0x1000000},
        {TRACK, "I_HEIGHTOVERRIDE", 0, 80, true, 80},
        {TRACK, "I_NCHAN", 2, 1, true, 2},
        {TRACK, "D_VOL", 1, 0.5, true, 0.5},
        {TRACK, "D_PAN", 0, 2, true, 1},
        {TRACK, "D_WIDTH", 1, -0.5, true, -0.5},
        {TRACK, "D_DUALPANL", -1, 0, true, 0},
        {TRACK, "D_DUALPANR", 1, 0, true, 0},
        {TRACK, "I_PANMODE", -1, 5, true, 5},
        {TRACK, "D_PANLAW", -1, 0.5, true, 0.5},
        {TRACK, "B_SHOWINMIXER", 1, 0, true, 0},
        {TRACK, "B_SHOWINTCP", 1, 0, true, 0},
        {TRACK, "B_MAINSEND", 1, 0, true, 0},
        {TRACK, "NOT_A_PARAM", 0, 1, false, 0},
    };
    auto get_track = host<double (*)(MediaTrack*, const char*)>("GetMediaTrackInfo_Value");
    auto set_track = host<bool (*)(MediaTrack*, const char*, double)>("SetMediaTrackInfo_Value");
    MediaTrack* track = add_track();
    // The file gives the item its first take; the one added below is second, hence I_CURTAKE 1
    // when new.
    MediaItem* item = add_item(track, 0.0, 0.0, stereo_.c_str());
    // An explicit zero length so the D_LENGTH row starts from 0.
    SetMediaItemInfo_Value(item, "D_LENGTH", 0.0);
    MediaItem_Take* take = AddTakeToMediaItem(item);
    const auto get = [&](const Case& c) {
        return c.owner == ITEM   ? GetMediaItemInfo_Value(item, c.name)
               : c.owner == TAKE ? GetMediaItemTakeInfo_Value(take, c.name)
                                 : get_track(track, c.name);
    };
    const auto set = [&](const Case& c) {
        return c.owner == ITEM   ? SetMediaItemInfo_Value(item, c.name, c.set)
               : c.owner == TAKE ? SetMediaItemTakeInfo_Value(take, c.name, c.set)
                                 : set_track(track, c.name, c.set);
    };
    // A refused row must also leave the digest unchanged, not just the value read.
    for (const Case& c : cases) {
        const char* owner = c.owner == ITEM ? "item " : c.owner == TAKE ? "take " : "track ";
        EXPECT_EQ(get(c), c.initial) << owner << c.name << " when new";
        const std::string before = sim_digest();
        EXPECT_EQ(set(c), c.accepted) << owner << c.name << " set to " << c.set;
        EXPECT_EQ(get(c), c.after) << owner << c.name << " after setting " << c.set;
        if (!c.accepted) {
            EXPECT_EQ(sim_digest(), before) << owner << c.name << " refused, yet changed";
        }
    }

    // the addresses answer and refuse to be set
    const auto address = [](const void* p) { return double(reinterpret_cast<std::uintptr_t>(p)); };
    // Address parameters read as the pointer's integer value as a double, and writing them is
    // refused.
    EXPECT_EQ(GetMediaItemInfo_Value(item, "P_TRACK"), address(track));
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "P_TRACK", 0.0));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "P_ITEM"), address(item));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "P_SOURCE"), 0.0);  // the second take has none
    EXPECT_EQ(get_track(track, "P_PROJECT"), address(sim_project_active()));
    EXPECT_EQ(host<void* (*)(MediaItem*, const char*, void*)>("GetSetMediaItemInfo")(item, "P_TRACK", nullptr), track);
}

// Texts of items, takes and tracks; GUIDs from the start; extension data.
TEST_F(TestHost, TextsAreKeptByName) {
    auto item_text = host<bool (*)(MediaItem*, const char*, char*, bool)>("GetSetMediaItemInfo_String");
    auto track_text = host<bool (*)(MediaTrack*, const char*, char*, bool)>("GetSetMediaTrackInfo_String");
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 0.0, 1.0, stereo_.c_str());
    MediaItem* other = add_item(track, 2.0, 1.0);
    char buf[4096];
    // buf is cleared first so a refused read cannot return old text. A refusal becomes "(refused)"
    // to tell it apart from an empty value.
    const auto read_item = [&](MediaItem* it, const char* name) {
        buf[0] = '\0';
        return item_text(it, name, buf, false) ? std::string(buf) : std::string("(refused)");
    };
    EXPECT_EQ(read_item(item, "P_NOTES"), "");
    EXPECT_EQ(read_item(item, "P_NAME"), "(refused)");  // an item has no name of its own
    // 38 characters is a GUID in braces: 32 hex digits, four dashes and two braces.
    EXPECT_EQ(read_item(item, "GUID").size(), 38u);
    EXPECT_NE(read_item(item, "GUID"), read_item(other, "GUID"));
    const std::string before = sim_digest();
    char bad[] = "not a guid";
    // A malformed GUID is refused and leaves the digest unchanged. A well-formed one is stored and
    // reads back exactly as written.
    EXPECT_FALSE(item_text(item, "GUID", bad, true));
    EXPECT_EQ(sim_digest(), before);
    char guid[] = "{01234567-89AB-CDEF-0123-456789ABCDEF}";
    EXPECT_TRUE(item_text(item, "GUID", guid, true));
    EXPECT_EQ(read_item(item, "GUID"), guid);
    char notes[] = "take two";
    EXPECT_TRUE(item_text(item, "P_NOTES", notes, true));
    EXPECT_EQ(read_item(item, "P_NOTES"), "take two");
    char ext[] = "42";
    // A P_EXT: key stores extension data, which also shows in the digest.
    EXPECT_TRUE(item_text(item, "P_EXT:mine", ext, true));
    EXPECT_EQ(read_item(item, "P_EXT:mine"), "42");
    EXPECT_NE(std::string(sim_digest()).find("P_EXT:mine=2:42"), std::string::npos);
    char name[] = "Drums";
    EXPECT_TRUE(track_text(track, "P_NAME", name, true));
    buf[0] = '\0';
    EXPECT_TRUE(track_text(track, "P_NAME", buf, false));
    EXPECT_STREQ(buf, "Drums");
    char empty[] = "";
    // Writing an empty value removes the key from the digest entirely.
    EXPECT_TRUE(item_text(item, "P_EXT:mine", empty, true));
    EXPECT_EQ(std::string(sim_digest()).find("P_EXT:mine"), std::string::npos);
}

// Splitting: the left part keeps its start and fade-in, the right part the
// rest, the fade-out and offsets advanced by the cut times the rate.
TEST_F(TestHost, SplitFollowsTheRule) {
    auto split = host<MediaItem* (*)(MediaItem*, double)>("SplitMediaItem");
    MediaTrack* track = add_track();
    // The item spans 1.0 to 5.0, and the take plays at rate 2 from offset 0.1.
    MediaItem* item = add_item(track, 1.0, 4.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    SetMediaItemInfo_Value(item, "D_FADEINLEN", 0.5);
    SetMediaItemInfo_Value(item, "D_FADEOUTLEN", 0.25);
    SetMediaItemInfo_Value(item, "D_VOL", 0.5);
    SetMediaItemInfo_Value(item, "B_MUTE", 1);
    SetMediaItemSelected(item, true);
    SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", 2.0);
    SetMediaItemTakeInfo_Value(take, "D_STARTOFFS", 0.1);
    // Cuts at either edge or outside the item return nullptr and split nothing.
    for (double outside : {1.0, 5.0, 0.0, 7.0}) EXPECT_EQ(split(item, outside), nullptr) << outside;
    const int sources = sim_live_sources();
    MediaItem* right = split(item, 2.5);
    ASSERT_NE(right, nullptr);
    // The right part gets a source of its own, one more live source.
    EXPECT_EQ(sim_live_sources(), sources + 1);
    struct Expect {
        MediaItem* part;
        double position, length, fade_in, fade_out, offset;
    };
    // Cut at 2.5: the left part keeps position 1.0, length 1.5 and the 0.5 fade-in. The right part
    // starts at 2.5 with length 5.0 - 2.5 = 2.5 and keeps the 0.25 fade-out. Its offset is 0.1 +
    // 1.5 * 2 = 3.1. Volume, mute, selection and rate carry to both.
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
    // The right part sits second on the track, after the left.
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
    // Each step runs one command id, then checks item, selected item, track and selected track
    // counts.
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
    // With t1 selected, the expected count of selected items is 2.
    EXPECT_EQ(CountSelectedMediaItems(nullptr), 2);
    SetEditCurPos2(nullptr, 2.5, false, false);
    command(40012, 0);
    EXPECT_EQ(CountMediaItems(nullptr), 4);
    command(40006, 0);
    EXPECT_EQ(CountMediaItems(nullptr), 1);
    EXPECT_EQ(sim_take_host_error(), nullptr);
    command(12345, 0);
    // An unknown id is reported through sim_take_host_error with the id in its text, and reading
    // the error clears it.
    EXPECT_NE(std::string(sim_take_host_error()).find("12345"), std::string::npos);
    EXPECT_EQ(sim_take_host_error(), nullptr);  // reported once

    auto begin = host<void (*)()>("Undo_BeginBlock");
    auto end = host<void (*)(const char*, int)>("Undo_EndBlock");
    end("stray", -1);  // ignored
    // Two nested begins need two ends.
    begin();
    begin();
    host<void (*)(const char*)>("Undo_OnStateChange")("inside");
    end("inner", 4);
    EXPECT_EQ(sim_undo_depth(), 1);
    end("outer", -1);
    host<void (*)(const char*, int, int)>("Undo_OnStateChangeEx")("alone", 8, -1);
    // Only two undo points exist: the outer block, described by its own end text, and the
    // standalone change. The inner end and the change inside the block add none.
    ASSERT_EQ(sim_undo_count(), 2);
    EXPECT_STREQ(sim_undo_description(0), "outer");
    EXPECT_EQ(sim_undo_flags(1), 8);

    auto inputs = host<bool (*)(const char*, int, const char*, char*, int)>("GetUserInputs");
    char csv[64] = "0,0";
    // Replies are consumed in queue order: the first is accepted with its text, the second
    // cancelled.
    sim_queue_user_inputs(1, "-3,0.5");
    sim_queue_user_inputs(0, "");
    EXPECT_TRUE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));
    EXPECT_STREQ(csv, "-3,0.5");
    EXPECT_FALSE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));  // cancelled
    EXPECT_FALSE(inputs("Gain", 2, "dB,Fade", csv, sizeof csv));  // nothing queued
    // A cancel or an empty queue leaves csv as the accepted reply wrote it.
    EXPECT_STREQ(csv, "-3,0.5");
    sim_set_message_box_answer(6);
    // A queued answer is used once; after that, the set answer applies.
    sim_queue_message_box(2);
    EXPECT_EQ(ShowMessageBox("?", "t", 1), 2);
    EXPECT_EQ(ShowMessageBox("?", "t", 4), 6);

    auto to_time = host<double (*)(double)>("TimeMap_QNToTime");
    // 4 quarter notes in 2.0 seconds is 0.5 s each, which is 120 bpm. After the tempo becomes 90
    // bpm, 3 quarter notes take 3 * 60 / 90 = 2.0 seconds.
    EXPECT_EQ(to_time(4.0), 2.0);
    const std::string before = sim_digest();
    ASSERT_TRUE(sim_set_tempo(nullptr, 90.0));
    EXPECT_NE(sim_digest(), before);
    EXPECT_EQ(to_time(3.0), 2.0);
    EXPECT_EQ(host<double (*)()>("Master_GetTempo")(), 90.0);
}
