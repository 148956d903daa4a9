// An item's name (the name of its active take, read up to its first dot) and
// its mute state.
#include <string_view>

#include "api/media_item.h"
#include "host/catalogue.h"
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

bool GetMediaItemName(MediaItem* item, char* nameOut, int nameOut_sz) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        ko_utility::strcpy_whole_chars(nameOut, nameOut_sz, stem(text(GetTakeName(take))));
        return true;
    });
}

bool SetMediaItemName(MediaItem* item, const char* setName) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        char buffer[1024];
        ko_utility::strcpy_whole_chars(buffer, sizeof buffer, text(setName));
        ko_error::require(GetSetMediaItemTakeInfo_String(take, "P_NAME", buffer, true), ko_error::SET_VALUE_FAILED);
        return true;
    });
}

bool GetMediaItemMute(MediaItem* item, bool* out) noexcept {
    return ko_error::guarded(false, [&] {
        put(out, GetMediaItemInfo_Value(valid_item(item), "B_MUTE") != 0.0);
        return true;
    });
}

bool SetMediaItemMute(MediaItem* item, bool setType) noexcept {
    return ko_error::guarded(false, [&] {
        ko_error::require(SetMediaItemInfo_Value(valid_item(item), "B_MUTE", setType ? 1.0 : 0.0),
                          ko_error::SET_VALUE_FAILED);
        UpdateArrange();
        return true;
    });
}

}  // namespace ko_api::mediaItem

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_host::catalogue_row> ko_host::rows::name_mute() {
    return ko_host::join({
        KO_FAMILY_ROWS(Get, Name,
                       {"Get media item name", "Get media name", "Get select media name", "Get track media name",
                        "Get select track media name"},
                       {nullptr, nullptr, "projID,itemID,nameOut,nameOut_sz", nullptr, nullptr}),
        KO_FAMILY_ROWS(Set, Name,
                       {"Set media item name", "Set media name", "Set select media name", "Set track media name",
                        "Set select track media name"},
                       {nullptr, nullptr, "projID,itemID,setName", "projID,trackId,trackItemID,setName",
                        "projID,selectTrackId,trackItemID,setName"}),
        KO_FAMILY_ROWS(Get, Mute,
                       {"Get Media item Mute Type", "Get Media Mute Type", "Get Select Media Mute Type",
                        "Get Track Media Mute Type", "Get Select Track Media Mute Type"}),
        KO_FAMILY_ROWS(Set, Mute,
                       {"Get Media Item Mute Type", "Get Media Mute Type", "Get Select Media Mute Type",
                        "Get Track Media Mute Type", "Get Select Track Media Mute Type"}),
    });
}
