// The peak record through the keyed interface and its Lua table, its pool,
// and the peak lists read from items' audio on the test host.
#include <lua.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host_fixture.h"
#include "published/ko_Path.h"
#include "published/ko_Peak.h"
#include "published/peak_list.h"
#include "published/utility.h"

using namespace ko_test;
using ko_object::ko_Peak;
using ko_object::pyvar;

namespace {

using key_info = std::pair<std::string, std::string>;

// A record with the named fields present.
ko_Peak with_present(const std::vector<std::string>& keys) {
    ko_Peak record;
    for (const ko_Peak::key_member& k : ko_Peak::keys()) {
        for (const std::string& key : keys) {
            if (key == k.key) (record.*k.member)->is_set = true;
        }
    }
    return record;
}

void expect_out_of_range(ko_Peak& record, int position) {
    try {
        record.get_key_info(position);
        ADD_FAILURE() << "position " << position << " did not fail";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "out of range");
    }
}

// Positions count present fields only, in the order of the keys.
TEST(PeakRecord, PresentFieldsByPosition) {
    const std::vector<std::string> cases[] = {
        {},
        {"Time", "MaxPeak", "MinPeak"},
        {"MinPeak", "PointVol"},
        {"Time", "MaxPeak", "MinPeak", "Frequency", "Pos", "PointVol"},
    };
    for (const auto& present : cases) {
        ko_Peak record = with_present(present);
        const int size = static_cast<int>(present.size());
        EXPECT_EQ(record.get_size(), size);
        for (int i = 0; i < size; ++i) EXPECT_EQ(record.get_key_info(i), (key_info{present[i], "double"}));
        expect_out_of_range(record, size);
        expect_out_of_range(record, -1);
    }
}

TEST(PeakRecord, ValuesByKey) {
    ko_Peak record;
    EXPECT_EQ(record.get_value("Time"), pyvar(0.0));
    EXPECT_EQ(record.get_value("Other"), pyvar(0));
    EXPECT_EQ(record.get_value("time"), pyvar(0));  // keys are exact, case included

    // Only doubles under one of the keys are stored, and presence stays.
    const std::pair<std::string, pyvar> ignored[] = {{"Pos", 5},       {"Pos", true}, {"Pos", std::string("2")},
                                                     {"Pos", nullptr}, {"pos", 7.0},  {"Other", 7.0}};
    for (const auto& [key, value] : ignored) record.set_value(key, value);
    EXPECT_EQ(record.get_value("Pos"), pyvar(0.0));
    record.set_value("Pos", 2.5);
    EXPECT_EQ(record.get_value("Pos"), pyvar(2.5));
    EXPECT_EQ(record.get_size(), 0);
    EXPECT_FALSE(record.Pos->is_set);
    EXPECT_TRUE(record.to_json().is_null());
}

// A copy, made by construction or by assignment, shares the fields; each
// record keeps a handle of its own, and the holders outlive the copy.
TEST(PeakRecord, CopiesShareTheirFields) {
    const std::pair<const char*, std::function<void(const ko_Peak&, std::optional<ko_Peak>&)>> ways[] = {
        {"constructed", [](const ko_Peak& from, std::optional<ko_Peak>& to) { to.emplace(from); }},
        {"assigned",
         [](const ko_Peak& from, std::optional<ko_Peak>& to) {
             to.emplace();
             const std::uint64_t handle = to->handle;
             *to = from;
             EXPECT_EQ(to->handle, handle);
         }},
    };
    for (const auto& [way, make] : ways) {
        ko_Peak original = with_present({"Time"});
        std::optional<ko_Peak> copy;
        make(original, copy);
        EXPECT_EQ(copy->handle, reinterpret_cast<std::uint64_t>(&*copy)) << way;
        EXPECT_EQ(copy->get_size(), 1) << way;
        copy->set_value("MaxPeak", -3.5);
        original.MinPeak->is_set = true;
        EXPECT_EQ(original.get_value("MaxPeak"), pyvar(-3.5)) << way;
        EXPECT_EQ(copy->get_size(), 2) << way;
        copy.reset();
        EXPECT_EQ(original.get_value("MaxPeak"), pyvar(-3.5)) << way;
    }
}

// Records made from a group, across more than one of its blocks, each have
// fields of their own, new and absent, and outlive the group.
TEST(PeakRecord, RecordsFromAGroupAreIndependent) {
    std::vector<ko_Peak> records;
    {
        ko_Peak::group group;
        for (int i = 0; i < 2 * ko_Peak::group::records_per_block + 1; ++i) records.emplace_back(group);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].get_size(), 0);
        EXPECT_EQ(records[i].get_value("PointVol"), pyvar(0.0));
        records[i].set_value("PointVol", static_cast<double>(i));
    }
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].PointVol->value, static_cast<double>(i));
}

TEST(PeakRecord, LuaTableBothWays) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    ko_Peak record = with_present({"Time", "MinPeak"});
    record.set_value("Time", 0.25);
    record.set_value("Pos", 2.5);  // stored but absent: not in the table
    ASSERT_EQ(luaL_loadstring(L,
                              "local t = ... local n = 0 for _ in pairs(t) do n = n + 1 end "
                              "return t.Time, t.MinPeak, t.Pos, n"),
              LUA_OK);
    record.pushvalue(L);
    ASSERT_EQ(lua_pcall(L, 1, 4, 0), LUA_OK);
    EXPECT_EQ(lua_tonumber(L, 1), 0.25);
    EXPECT_EQ(lua_tonumber(L, 2), 0.0);
    EXPECT_TRUE(lua_isnil(L, 3));
    EXPECT_EQ(lua_tointeger(L, 4), 2);
    lua_settop(L, 0);

    ASSERT_EQ(luaL_dostring(L, "return { Time = 1.5, Frequency = '440', time = 3, Other = 4 }"), LUA_OK);
    ko_Peak from_lua;
    from_lua.set_value_from_luatable(L, 1);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(from_lua.get_size(), 2);
    EXPECT_EQ(from_lua.get_value("Time"), pyvar(1.5));
    EXPECT_TRUE(from_lua.Frequency->is_set);
    EXPECT_EQ(from_lua.get_value("Frequency"), pyvar(0.0));  // a numeric string is not a number
    lua_settop(L, 0);

    // A key that is not text ends the walk; the stack is left as it was.
    ASSERT_EQ(luaL_dostring(L, "return { [1] = 2 }"), LUA_OK);
    lua_pushstring(L, "above");
    ko_Peak stopped;
    stopped.set_value_from_luatable(L, 1);
    EXPECT_EQ(lua_gettop(L), 2);
    EXPECT_EQ(stopped.get_size(), 0);
    lua_close(L);
}

// A pooled record leaves its pool by itself or with an array that lists it;
// the pool held the last reference, so it is gone.
TEST(PeakRecord, PoolAndArrays) {
    auto pooled = [] {
        auto record = std::make_shared<ko_Peak>();
        ko_Peak::pool.emplace(record->handle, record);
        return std::weak_ptr<ko_Peak>(record);
    };
    const std::weak_ptr<ko_Peak> alone = pooled();
    alone.lock()->release_inpool();
    EXPECT_TRUE(alone.expired());

    ko_Peak outside;  // not in the pool: left as it is
    outside.release_inpool();
    EXPECT_EQ(outside.get_size(), 0);

    const std::weak_ptr<ko_Peak> listed[] = {pooled(), pooled()};
    ko_object::ko_Path path;
    const auto array = ko_object::ko_List::create_kolist_array();
    for (const auto& record : listed) ko_object::ko_List::koList_pool.at(array)->push_back(record.lock().get());
    ko_object::ko_List::koList_pool.at(array)->push_back(&path);
    EXPECT_TRUE(ko_object::ko_List::release_koList(array));
    for (const auto& record : listed) EXPECT_TRUE(record.expired());
    EXPECT_EQ(ko_object::ko_List::koList_pool.count(array), 0u);
}

// ---------------------------------------------------------------- peak lists

using ko_api::mediaItem::GetMediaIdPeakList;
using ko_api::mediaItem::GetMediaItemPeakList;
using ko_api::mediaItem::GetSelectedMediaIdPeakList;

class PeakList : public HostTest {
protected:
    // An item at 1 s playing 0.5 s of a 1 kHz tone at amplitude 0.5: every
    // millisecond holds a whole period, so its peaks are +-0.5.
    MediaItem* tone_item(double length) {
        const std::string path = dir_ / "tone.wav";
        if (!fs::exists(path)) sim_write_tone(path.c_str(), "wavf", 48000, 1, 0.5, 1000.0, 0.5);
        return add_item(add_track(), 1.0, length, path.c_str());
    }
    // A list holding one record of the caller's, to see that it stays.
    static std::vector<ko_Peak> held() {
        std::vector<ko_Peak> list(1);
        list[0].set_value("Pos", 9.0);
        return list;
    }
    static void expect_held(const std::vector<ko_Peak>& list, const std::string& label) {
        ASSERT_EQ(list.size(), 1u) << label;
        EXPECT_EQ(list[0].Pos->value, 9.0) << label;
    }
    TempDir dir_;
};

TEST_F(PeakList, OnePointPerMillisecond) {
    const std::pair<double, size_t> cases[] = {{0.0104, 10}, {0.0105, 11}, {0.0005, 1}};
    for (const auto& [length, points] : cases) {
        std::vector<ko_Peak> list;
        ASSERT_TRUE(GetMediaItemPeakList(tone_item(length), list)) << length;
        ASSERT_EQ(list.size(), points) << length;
        for (size_t k = 0; k < points; ++k) {
            EXPECT_EQ(list[k].get_size(), 3);
            EXPECT_EQ(list[k].get_key_info(2), (key_info{"MinPeak", "double"}));
            EXPECT_EQ(list[k].Time->value, static_cast<double>(k) * 0.001);
        }
    }
}

// The tone gives -6.0206 dB both ways; past the end of the file the item is
// silent, which the 0.0001 floor puts at -80 dB.
TEST_F(PeakList, LevelsInDecibels) {
    Bridge_IF::set_errorCode(11);
    std::vector<ko_Peak> list;
    ASSERT_TRUE(GetMediaItemPeakList(tone_item(0.6), list));
    EXPECT_EQ(code(), 0);
    ASSERT_EQ(list.size(), 600u);
    for (size_t k = 0; k < list.size(); ++k) {
        const double expected = k < 500 ? -6.0206 : -80.0;
        EXPECT_EQ(list[k].MaxPeak->value, expected) << k;
        EXPECT_EQ(list[k].MinPeak->value, expected) << k;
    }
}

// Every form appends after what the list holds: the same vector twice holds
// the caller's record and then the points twice over.
TEST_F(PeakList, FormsAppend) {
    MediaItem* item = tone_item(0.02);
    SetMediaItemSelected(item, true);
    ReaProject* home = sim_project_active();
    ASSERT_TRUE(sim_project_activate(sim_project_add()));  // the item's tab is in the background
    const std::pair<const char*, std::function<bool(std::vector<ko_Peak>&)>> forms[] = {
        {"item", [&](std::vector<ko_Peak>& l) { return GetMediaItemPeakList(item, l); }},
        {"index", [&](std::vector<ko_Peak>& l) { return GetMediaIdPeakList(home, 0, l); }},
        {"selected", [&](std::vector<ko_Peak>& l) { return GetSelectedMediaIdPeakList(home, 0, l); }},
    };
    for (const auto& [name, form] : forms) {
        std::vector<ko_Peak> list = held();
        ASSERT_TRUE(form(list)) << name;
        ASSERT_TRUE(form(list)) << name;
        ASSERT_EQ(list.size(), 41u) << name;
        EXPECT_EQ(list[0].Pos->value, 9.0) << name;
        EXPECT_EQ(list[1].Time->value, 0.0) << name;
        EXPECT_EQ(list[21].Time->value, 0.0) << name;
        EXPECT_EQ(list[40].Time->value, 0.019) << name;
        EXPECT_EQ(code(), 0) << name;
    }
}

// A failed call leaves the caller's list as it was.
TEST_F(PeakList, FailuresLeaveTheList) {
    MediaItem* item = tone_item(0.02);
    MediaItem* bare = add_item(GetTrack(nullptr, 0), 5.0, 1.0);
    MediaItem* short_item = tone_item(0.0004);
    ReaProject* closed = sim_project_add();
    ASSERT_TRUE(sim_project_close(closed));
    const std::tuple<const char*, int, std::function<bool(std::vector<ko_Peak>&)>> cases[] = {
        {"null item", 11, [&](std::vector<ko_Peak>& l) { return GetMediaItemPeakList(nullptr, l); }},
        {"stale item", 11,
         [&](std::vector<ko_Peak>& l) { return GetMediaItemPeakList(reinterpret_cast<MediaItem*>(0x99), l); }},
        {"index past the end", 11, [&](std::vector<ko_Peak>& l) { return GetMediaIdPeakList(nullptr, 9, l); }},
        {"nothing selected", 11, [&](std::vector<ko_Peak>& l) { return GetSelectedMediaIdPeakList(nullptr, 0, l); }},
        {"no take", 12, [&](std::vector<ko_Peak>& l) { return GetMediaItemPeakList(bare, l); }},
        {"no points", 18, [&](std::vector<ko_Peak>& l) { return GetMediaItemPeakList(short_item, l); }},
        {"refused", 18,
         [&](std::vector<ko_Peak>& l) {
             sim_refuse_peaks(1);
             const bool ok = GetMediaItemPeakList(item, l);
             sim_refuse_peaks(0);
             return ok;
         }},
        {"closed tab", 20, [&](std::vector<ko_Peak>& l) { return GetMediaIdPeakList(closed, 0, l); }},
        {"closed tab, selected", 20, [&](std::vector<ko_Peak>& l) { return GetSelectedMediaIdPeakList(closed, 0, l); }},
    };
    for (const auto& [name, expected, call] : cases) {
        std::vector<ko_Peak> list = held();
        EXPECT_FALSE(call(list)) << name;
        EXPECT_EQ(code(), expected) << name;
        expect_held(list, name);
    }
}

}  // namespace
