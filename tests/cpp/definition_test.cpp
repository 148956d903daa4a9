// The definition records: how they are composed, and that every row's texts
// agree with the code it registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "api/catalogue.h"
#include "registry/api_define.h"

namespace {

std::vector<std::string> fields(const std::vector<char>& buffer) {
    std::vector<std::string> out;
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string piece(buffer.data() + at);
        out.push_back(piece);
        at += piece.size() + 1;
    }
    return out;
}

// The four texts of a definition, in buffer order.
enum field { return_type, param_types, param_names, help };

// Where the row of an API name (without KO_) stands in registration order;
// the number of rows when there is none.
size_t position(const std::vector<ko_registry::catalogue_row>& rows, const std::string& name) {
    return static_cast<size_t>(
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.name == name; }) - rows.begin());
}

TEST(Definition, GetMediaItemSelectBufferByteForByte) {
    const auto rows = ko_api::catalogue();
    const size_t at = position(rows, "GetMediaItemSelect");
    ASSERT_LT(at, rows.size());
    api_define record = rows[at].record;
    EXPECT_EQ(std::vector<char>(1024, '\0'), record.def_buffer);  // all zero before the first load
    record.set_str();
    std::vector<char> expected(1024, '\0');
    const std::string text = std::string("MediaItem*") + '\0' + "ReaProject*,int,int" + '\0' +
                             "projID,itemID,mediaTypeID" + '\0' + "Get Media Item";
    std::copy(text.begin(), text.end(), expected.begin());
    ASSERT_EQ(record.def_buffer.size(), 1024u);
    EXPECT_EQ(record.def_buffer, expected);
    EXPECT_EQ(expected[70], 'm');
    EXPECT_EQ(expected[71], '\0');

    const char* before = record.def_buffer.data();
    record.set_str();
    EXPECT_EQ(record.def_buffer, expected);
    EXPECT_EQ(record.def_buffer.data(), before);  // never reallocated

    EXPECT_EQ(record.api_key, "API_KO_GetMediaItemSelect");
    EXPECT_EQ(record.apidef_key, "APIdef_KO_GetMediaItemSelect");
    EXPECT_EQ(record.apivararg_key, "APIvararg_KO_GetMediaItemSelect");
    EXPECT_EQ(record.unreg_api_key, "-API_KO_GetMediaItemSelect");
    EXPECT_EQ(record.unreg_apidef_key, "-APIdef_KO_GetMediaItemSelect");
    EXPECT_EQ(record.unreg_apivararg_key, "-APIvararg_KO_GetMediaItemSelect");
}

TEST(Definition, EmptyHelpAndEmptyProducer) {
    api_define record(
        nullptr, nullptr, [] { return std::string("void"); }, "int", "x", "", "a", "b", "c", "d", "e", "f");
    record.set_str();
    EXPECT_EQ(fields(record.def_buffer), (std::vector<std::string>{"void", "int", "x", ""}));
    EXPECT_TRUE(std::all_of(record.def_buffer.begin() + 10, record.def_buffer.end(), [](char c) { return c == 0; }));

    api_define no_producer(nullptr, nullptr, nullptr, "", "", "", "a", "b", "c", "d", "e", "f");
    EXPECT_THROW(no_producer.set_str(), std::bad_function_call);
}

TEST(Definition, OverlongTextsNeverOverrunTheBuffer) {
    const std::string long_help(3000, 'h');
    api_define record(
        nullptr, nullptr, [] { return std::string("void"); }, "int", "x", long_help.c_str(), "a", "b", "c", "d", "e",
        "f");
    record.set_str();
    EXPECT_EQ(record.def_buffer.size(), 1024u);
    EXPECT_EQ(record.def_buffer.back(), '\0');
}

TEST(Catalogue, EveryRowAgreesWithItsCode) {
    const auto rows = ko_api::catalogue();
    ASSERT_EQ(api_define_list.size(), rows.size());
    std::set<std::string> names;
    for (const auto& row : rows) {
        api_define record = row.record;
        record.set_str();
        const auto f = fields(record.def_buffer);
        EXPECT_EQ(f[0], row.code_return_type) << row.name;
        EXPECT_EQ(f[1], row.code_param_types) << row.name;
        EXPECT_EQ(f[0].size() + f[1].size() + f[2].size() + f[3].size() + 4 <= 1024, true) << row.name;
        // one name per parameter
        EXPECT_EQ(std::count(f[1].begin(), f[1].end(), ','), std::count(f[2].begin(), f[2].end(), ',')) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << "twice: " << row.name;
        EXPECT_EQ(record.api_key, "API_KO_" + row.name);
        EXPECT_NE(record.func, nullptr) << row.name;
        EXPECT_NE(record.vararg_func, nullptr) << row.name;
    }
    // the list REAPER sees is the catalogue, in order
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(api_define_list[i].api_key, rows[i].record.api_key);
}

// The published totals: 176 functions, of which 170 have an adapter of their
// own and 6, whose arrays ReaScript cannot pass, the empty one. The last of
// them, KO_GetErrorCode, reads the code the others leave.
TEST(Catalogue, PublishedTotals) {
    const auto rows = ko_api::catalogue();
    EXPECT_EQ(rows.size(), 176u);
    const auto empty = std::count_if(rows.begin(), rows.end(), [](const auto& row) {
        return row.record.vararg_func == reinterpret_cast<void*>(&__verarg_empty);
    });
    EXPECT_EQ(rows.size() - static_cast<size_t>(empty), 170u);
    EXPECT_EQ(empty, 6);
}

TEST(Catalogue, RegistrationOrderAndIrregularTexts) {
    const auto rows = ko_api::catalogue();
    const char* const order[] = {
        "GetMediaItemSelect",
        "GetMediaTypeCount",
        "GetMediaItemBitRate",
        "GetMediaItemName",
        "GetMediaItemStartTimeSeconds",
        "GetMediaItemEndTimeFrame",
        "GetMediaItemFade",
        "DeleteMediaItem",
        "DeleteAllMedia",
        "SetMediaSelected",
        "SetMediaItemMoveToTrack",
        "SetMediaItemActiveTakeCopy",
        "InsertMediaOutItem",
        "GetPlayCursorPosition",
        "GetMediaItemList",
        "InsertMediaItems",
        "GetErrorCode",
    };
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().name, "GetMediaItemSelect");
    EXPECT_EQ(rows.back().name, "GetErrorCode");
    for (size_t i = 0; i < std::size(order); ++i) {
        EXPECT_LT(position(rows, order[i]), rows.size()) << "no row " << order[i];
        if (i > 0) {
            EXPECT_LT(position(rows, order[i - 1]), position(rows, order[i]))
                << order[i - 1] << " registers before " << order[i];
        }
    }

    // Texts as published, odd spellings and spaces included.
    const std::tuple<const char*, field, const char*> texts[] = {
        {"GetSelectedTrackMediaChannelMode", param_names, "projID,sselectTrackID,trackItemID"},
        {"SetMediaItemMute", help, "Get Media Item Mute Type"},
        {"GetSelectedTrackMediaPitch", help, "Get Track Media Pitch"},
        {"GetSelectedMediaRate", param_names, "projID,itemID,rateOut"},
        {"SetSelectedTrackMediaRate", param_names, "projID,trackID,trackItemID,setRate"},
        {"DeleteMediaItem", help, "Delete Media "},
        {"InsertMediaOutItem", help, "Insert Media Out Item "},
        {"InsertMediaTrackItemFrame", param_names, "track, filePath, startEndType, setFrame"},
        {"InsertMediaItems", param_types, "MediaTrack*,StringArray*,double,double,int,array*"},
    };
    for (const auto& [name, which, text] : texts) {
        const size_t at = position(rows, name);
        if (at == rows.size()) {
            ADD_FAILURE() << "no row " << name;
            continue;
        }
        api_define record = rows[at].record;
        record.set_str();
        EXPECT_EQ(fields(record.def_buffer)[which], text) << name;
    }
}

}  // namespace
