// The test host itself, on media: inserted files, sources read from real
// files, placeholder sources, and peaks.
#include <algorithm>
#include <vector>

#include "sim_test_host.h"

using namespace ko_test;

TEST_F(TestHost, InsertMediaPlacesTheFileAtTheCursorOnTheSelectedTrack) {
    MediaTrack* t0 = add_track();
    MediaTrack* t1 = add_track();
    MediaItem* old = add_item(t0, 0.0, 1.0);
    SetMediaItemSelected(old, true);
    SetOnlyTrackSelected(t1);
    SetEditCurPos2(nullptr, 4.0, true, true);
    ASSERT_EQ(InsertMedia(stereo_.c_str(), 0), 1);
    ASSERT_EQ(CountSelectedMediaItems(nullptr), 1);
    MediaItem* item = GetSelectedMediaItem(nullptr, 0);
    EXPECT_EQ(GetMediaItem_Track(item), t1);
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_POSITION"), 4.0);
    EXPECT_NEAR(GetMediaItemInfo_Value(item, "D_LENGTH"), 1.0, 1e-9);
    EXPECT_STREQ(GetTakeName(GetActiveTake(item)), "stereo.wav");
    EXPECT_EQ(GetCursorPositionEx(nullptr), 4.0);  // unless the host is told to move it
    sim_set_insert_moves_cursor(1);
    InsertMedia(stereo_.c_str(), 0);
    EXPECT_NEAR(GetCursorPositionEx(nullptr), 5.0, 1e-9);

    const int before = CountMediaItems(nullptr);
    EXPECT_EQ(InsertMedia((dir_ / "missing.wav").c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(dir_.path().c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(nullptr, 0), 0);
    EXPECT_EQ(CountMediaItems(nullptr), before);
}

TEST_F(TestHost, SourcesReadFromRealFiles) {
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
        PCM_source* copy = source->Duplicate();
        EXPECT_STREQ(copy->GetFileName(), source->GetFileName());
        PCM_Source_Destroy(copy);
        PCM_Source_Destroy(source);
    }
    EXPECT_EQ(sim_live_sources(), 0);
    EXPECT_EQ(create((dir_ / "none.wav").c_str()), nullptr);
    EXPECT_EQ(create(nullptr), nullptr);
}

TEST_F(TestHost, PlaceholderSourcesAreCountedUntilDestroyed) {
    MediaItem* item = add_item(add_track(), 0.0, 1.0);
    auto add_take = host<MediaItem_Take* (*)(MediaItem*)>("AddTakeToMediaItem");
    EXPECT_EQ(GetMediaItemTake_Source(add_take(item)), nullptr);  // off: a new take has no source

    sim_placeholder_sources(1);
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
    auto* old = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
    GetSetMediaItemTakeInfo(take, "P_SOURCE", file);
    EXPECT_EQ(sim_live_sources(), 3);  // a test sees the leak until the old one goes
    PCM_Source_Destroy(old);
    EXPECT_EQ(sim_live_sources(), 2);
    ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
    EXPECT_EQ(sim_live_sources(), 0);

    sim_reset(0);
    EXPECT_EQ(GetMediaItemTake_Source(add_take(add_item(add_track(), 0.0, 1.0))), nullptr);
}

TEST_F(TestHost, PeaksOfAToneAtItsAmplitude) {
    const std::string path = dir_ / "quiet.wav";
    ASSERT_TRUE(sim_write_tone(path.c_str(), "wavf", 48000, 1, 1.0, 100.0, 0.25));
    MediaItem* item = add_item(add_track(), 2.0, 0.5, path.c_str());
    const int n = 500;
    std::vector<double> buf(3 * n, -7.0);
    const int result = GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data());
    EXPECT_EQ(result & 0xFFFFF, n);
    EXPECT_EQ(result >> 24, 0);  // no extra data
    double top = 0, bottom = 0;
    for (int k = 0; k < n; ++k) {
        top = std::max(top, buf[k]);
        bottom = std::min(bottom, buf[n + k]);
        EXPECT_LE(buf[n + k], buf[k]);
    }
    EXPECT_NEAR(top, 0.25, 1e-3);
    EXPECT_NEAR(bottom, -0.25, 1e-3);
    // one 100 Hz period spans 10 points: its peak is in every window of 10
    EXPECT_NEAR(*std::max_element(buf.begin(), buf.begin() + 10), 0.25, 1e-3);

    sim_refuse_peaks(1);
    EXPECT_EQ(GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data()), 0);
}
