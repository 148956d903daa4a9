// The test host itself, on the values of items, takes and tracks: defaults,
// ranges, read-only rules, and non-finite values.
#include <cmath>
#include <cstdint>

#include "sim_test_host.h"

using namespace ko_test;

// Every modelled parameter: what a new object holds, what a script's value
// becomes, and which the host refuses (read-only or unknown), changing nothing.
TEST_F(TestHost, ParametersKeepDefaultsRangesAndReadOnlyRules) {
    // Which object a row reads and writes; the get and set lambdas below pick the matching host
    // call from this value.
    enum Owner { ITEM, TAKE, TRACK };
    // One row of the table: the value held before the row runs, the value written, whether the
    // setter must return true, and what a read gives afterwards. Rows run in order on the same
    // item, take and track. A row's initial value is therefore whatever earlier rows left behind.
    // For example, the second I_CURTAKE row starts from the 0 the first one wrote, and the later
    // D_PLAYRATE rows start from 2.
    struct Case {
        Owner owner;
        const char* name;
        double initial;
        double set;
        bool accepted;
        double after;
    };
    // Where an accepted row's after differs from its set, the host has bounded or truncated the
    // value. Item D_VOL -1 reads back 0, C_FADEINSHAPE 9 becomes 6 and 2.7 becomes 2, take D_PAN
    // -3 becomes -1, and track I_NCHAN keeps 2 when asked for 1.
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
        {TAKE, "D_PLAYRATE", 2, 0, false, 2},  // a rate is above 0 and finite, else refused
        {TAKE, "D_PLAYRATE", 2, -1, false, 2},
        {TAKE, "D_PLAYRATE", 2, std::nan(""), false, 2},
        {TAKE, "D_PLAYRATE", 2, HUGE_VAL, false, 2},
        {TAKE, "D_PLAYRATE", 2, -HUGE_VAL, false, 2},
        {TAKE, "D_PLAYRATE", 2, 1e-3, true, 1e-3},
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
    // The track accessors are fetched from the host by name, and the lambdas below call them
    // through these pointers.
    auto get_track = host<double (*)(MediaTrack*, const char*)>("GetMediaTrackInfo_Value");
    auto set_track = host<bool (*)(MediaTrack*, const char*, double)>("SetMediaTrackInfo_Value");
    MediaTrack* track = add_track();
    // The item is built on the tone file, so it already has a take. The take added below is its
    // second, which is why I_CURTAKE reads 1 when new and P_SOURCE reads 0 at the end.
    MediaItem* item = add_item(track, 0.0, 0.0, stereo_.c_str());
    // Sets the length to zero explicitly so that the D_LENGTH row begins from its expected 0.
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
    // Every row checks the value before and after the write. For refused rows it also checks that
    // the whole-project digest is unchanged, so a refusal that still stored something fails.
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
    // Address parameters read back as the pointer's integer value converted to double.
    EXPECT_EQ(GetMediaItemInfo_Value(item, "P_TRACK"), address(track));
    EXPECT_FALSE(SetMediaItemInfo_Value(item, "P_TRACK", 0.0));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "P_ITEM"), address(item));
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "P_SOURCE"), 0.0);  // the second take has none
    EXPECT_EQ(get_track(track, "P_PROJECT"), address(sim_project_active()));
    // Through GetSetMediaItemInfo, a null value reads P_TRACK and returns the track pointer itself
    // rather than a number.
    EXPECT_EQ(host<void* (*)(MediaItem*, const char*, void*)>("GetSetMediaItemInfo")(item, "P_TRACK", nullptr), track);

    // a test may store what the setter refuses, but never a value that is not
    // finite, an address or a name the take lacks
    EXPECT_EQ(sim_force_take_value(take, "D_PLAYRATE", 0.0), 1);
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), 0.0);
    // It returns 0 and stores nothing for NaN, for an address parameter, for an unknown name and
    // for a null take. The final read still shows the 0 stored first.
    EXPECT_EQ(sim_force_take_value(take, "D_PLAYRATE", std::nan("")), 0);
    EXPECT_EQ(sim_force_take_value(take, "P_SOURCE", 1.0), 0);
    EXPECT_EQ(sim_force_take_value(take, "NOT_A_PARAM", 1.0), 0);
    EXPECT_EQ(sim_force_take_value(nullptr, "D_PLAYRATE", 1.0), 0);
    EXPECT_EQ(GetMediaItemTakeInfo_Value(take, "D_PLAYRATE"), 0.0);
}

// The counter sees only values that stay non-finite once stored: three here, since I_CHANMODE does
// not keep its NaN. A cursor in a second tab adds one, and sim_reset(0) brings the count back to
// zero.
TEST_F(TestHost, NonFiniteValuesAreCountedWhereverTheyAreStored) {
    MediaItem* item = add_item(add_track(), 0.0, 1.0, stereo_.c_str());
    EXPECT_EQ(sim_nonfinite_count(), 0);
    SetMediaItemInfo_Value(item, "D_LENGTH", std::nan(""));
    SetMediaItemInfo_Value(item, "D_VOL", HUGE_VAL);
    SetMediaItemTakeInfo_Value(GetActiveTake(item), "D_PITCH", -HUGE_VAL);
    SetMediaItemTakeInfo_Value(GetActiveTake(item), "I_CHANMODE", std::nan(""));  // kept as a whole number
    EXPECT_EQ(sim_nonfinite_count(), 3);
    // The digest writes a NaN length as the text "nan", so it can be found by substring.
    EXPECT_NE(std::string(sim_digest()).find("D_LENGTH=nan"), std::string::npos);
    SetEditCurPos2(sim_project_add(), HUGE_VAL, false, false);  // another tab's cursor counts too
    EXPECT_EQ(sim_nonfinite_count(), 4);
    sim_reset(0);
    EXPECT_EQ(sim_nonfinite_count(), 0);
}
