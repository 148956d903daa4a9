// The test host itself, on its digest of the project: it changes exactly
// when the project does.
#include <cmath>
#include <functional>
#include <iterator>

#include "sim_test_host.h"

using namespace ko_test;

TEST_F(TestHost, DigestChangesExactlyWhenTheProjectDoes) {
    MediaTrack* track = add_track();
    MediaItem* item = add_item(track, 1.0, 2.0, stereo_.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    const std::string start = sim_digest();

    // reading changes nothing, and neither does a refused or a neutral request
    CountMediaItems(nullptr);
    GetMediaItemInfo_Value(item, "D_VOL");
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "NOT_A_PARAM", 3.0));
    SetMediaItemSelected(item, false);
    EXPECT_EQ(sim_digest(), start);

    auto create = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile");
    auto set_item = [item](const char* parm, double v) { SetMediaItemInfo_Value(item, parm, v); };
    auto set_take = [take](const char* parm, double v) { SetMediaItemTakeInfo_Value(take, parm, v); };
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
            auto* old = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
            GetSetMediaItemTakeInfo(take, "P_SOURCE", create((dir_ / "other.wav").c_str()));
            PCM_Source_Destroy(old);
        },
    };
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
    set_item("D_VOL", 0.5);
    set_item("D_VOL", 1.0);
    EXPECT_EQ(sim_digest(), settled);
}
