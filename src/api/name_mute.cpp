// An item's name (the name of its active take, read up to its first dot) and
// its mute state.
#include <string_view>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {
bool line_break(char c) {
    return c == '\n' || c == '\r';
}

// The name scripts read: each line of the take name is cut at its first dot
// that has a character after it on the same line ("take.01.wav" gives
// "take", "name." stays, ".wav" gives the empty text). One pass, whatever
// the length.
std::string stem(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        size_t end = i;
        while (end < name.size() && !line_break(name[end])) ++end;
        size_t keep = end;
        for (size_t j = i; j + 1 < end; ++j) {
            if (name[j] == '.') {
                keep = j;
                break;
            }
        }
        out.append(name.substr(i, keep - i));
        while (end < name.size() && line_break(name[end])) out.push_back(name[end++]);
        i = end;
    }
    return out;
}
}  // namespace

result<bool> work::GetName(MediaItem* item, char* nameOut, int nameOut_sz) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    const std::string_view name = text(GetTakeName(take));
    // one line, the usual case: the stem is a prefix of the name itself
    size_t cut = name.size();
    bool one_line = true;
    for (size_t j = 0; j < name.size(); ++j) {
        if (line_break(name[j])) {
            one_line = false;
            break;
        }
        if (name[j] == '.' && cut == name.size() && j + 1 < name.size()) cut = j;
    }
    ko_support::strcpy_whole_chars(nameOut, nameOut_sz, one_line ? name.substr(0, cut) : stem(name));
    return true;
}

result<bool> work::SetName(MediaItem* item, const char* setName) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    char buffer[1024];
    ko_support::strcpy_whole_chars(buffer, sizeof buffer, text(setName));
    KO_REQUIRE(GetSetMediaItemTakeInfo_String(take, "P_NAME", buffer, true), SET_VALUE_FAILED);
    return true;
}

result<bool> work::GetMute(MediaItem* item, bool* out) {
    put(out, GetMediaItemInfo_Value(item, "B_MUTE") != 0.0);
    return true;
}

result<bool> work::SetMute(MediaItem* item, bool setType) {
    KO_REQUIRE(SetMediaItemInfo_Value(item, "B_MUTE", setType ? 1.0 : 0.0), SET_VALUE_FAILED);
    UpdateArrange();
    return true;
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::name_mute() {
    return ko_registry::join({
        KO_FAMILY_ROWS(
            Get, Name,
            {"Get media item name", "Get media name", "Get select media name", "Get track media name",
             "Get select track media name"},
            {nullptr, nullptr, "projID,itemID,nameOut,nameOut_sz", nullptr, nullptr},
            {"The name of the item's active take, each line cut at its first dot that has a character after it "
             "(take.01.wav gives take).",
             {{"nameOut", "the name (text)"}},
             {k_no_take}}),
        KO_FAMILY_ROWS(Set, Name,
                       {"Set media item name", "Set media name", "Set select media name", "Set track media name",
                        "Set select track media name"},
                       {nullptr, nullptr, "projID,itemID,setName", "projID,trackId,trackItemID,setName",
                        "projID,selectTrackId,trackItemID,setName"},
                       {"Names the item's active take.",
                        {{"setName", "the new name (text, up to 1023 bytes kept)"}},
                        {k_no_take, refused("REAPER refused the name")}}),
        KO_FAMILY_ROWS(
            Get, Mute,
            {"Get Media item Mute Type", "Get Media Mute Type", "Get Select Media Mute Type",
             "Get Track Media Mute Type", "Get Select Track Media Mute Type"},
            {}, {"Whether the item is muted.", {{"return", "true when muted (false after a failure)"}}, {}, "mute"}),
        KO_FAMILY_ROWS(Set, Mute,
                       {"Get Media Item Mute Type", "Get Media Mute Type", "Get Select Media Mute Type",
                        "Get Track Media Mute Type", "Get Select Track Media Mute Type"},
                       {},
                       {"Mutes or unmutes the item.",
                        {{"setType", "true mutes, false unmutes"}},
                        {refused("REAPER refused the mute state")}}),
    });
}
