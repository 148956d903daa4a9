// What lies behind an item: source types counted over a set of items, and
// for one item its source's bits per sample, sample rate, channel count and
// the take's channel mode.
#include <cstring>

#include "api/media_item.h"
#include "host/catalogue.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {

// Counts a set of items and, among them, those whose active take plays a
// source of mediaType ("WAV" also counts "WAVE"; "" counts every item).
template <class Count, class At>
bool count_types(const char* mediaType, int* allCountOut, int* typeCountOut, Count count, At at) {
    const char* wanted = text(mediaType);
    const int all = count();
    int matching = 0;
    if (ko_utility::Stricmp(wanted, "")) {
        matching = count();
    } else {
        const bool wav_alias = ko_utility::Stricmp(wanted, "WAV");
        char type[1024];
        const int n = count();
        for (int i = 0; i < n; ++i) {
            type[0] = '\0';  // an item without a take or source counts as no type
            PCM_source* source = GetMediaItemTake_Source(GetActiveTake(at(i)));
            if (source != nullptr) GetMediaSourceType(source, type, sizeof type);
            type[sizeof type - 1] = '\0';
            if (ko_utility::Stricmp(wanted, type) || (wav_alias && ko_utility::Stricmp(type, "WAVE"))) ++matching;
        }
    }
    put(allCountOut, all);
    put(typeCountOut, matching);
    return true;
}

bool count_track_types(MediaTrack* track, const char* mediaType, int* allCountOut, int* typeCountOut) {
    valid_track(track);
    return count_types(
        mediaType, allCountOut, typeCountOut, [&] { return CountTrackMediaItems(track); },
        [&](int i) { return GetTrackMediaItem(track, i); });
}

// A take's channel modes: 0 normal and 1 reversed stereo play the source's
// channels; 2 (downmix), 3 (left), 4 (right) and the single channels up to
// 66 play one; from 67 on a mode plays a pair of channels.
constexpr double k_last_stereo_mode = 1.0;
constexpr double k_first_one_channel_mode = 2.0;
constexpr double k_first_pair_mode = 67.0;

PCM_source* source_of(MediaItem_Take* take) {
    PCM_source* source = GetMediaItemTake_Source(take);
    ko_error::require(source != nullptr, ko_error::SOURCE_NOT_FOUND);
    return source;
}

}  // namespace

bool GetMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut, int* typeCountOut) noexcept {
    return ko_error::guarded(false, [&] {
        valid_project(projID);
        return count_types(
            mediaType, allCountOut, typeCountOut, [&] { return CountMediaItems(projID); },
            [&](int i) { return GetMediaItem(projID, i); });
    });
}

bool GetSelectedMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut,
                               int* typeCountOut) noexcept {
    return ko_error::guarded(false, [&] {
        valid_project(projID);
        return count_types(
            mediaType, allCountOut, typeCountOut, [&] { return CountSelectedMediaItems(projID); },
            [&](int i) { return GetSelectedMediaItem(projID, i); });
    });
}

bool GetTrackItemMediaTypeCount(MediaTrack* track, const char* mediaType, int* allCountOut,
                                int* typeCountOut) noexcept {
    return ko_error::guarded(false, [&] { return count_track_types(track, mediaType, allCountOut, typeCountOut); });
}

bool GetTrackMediaTypeCount(ReaProject* projID, int trackID, const char* mediaType, int* allCountOut,
                            int* typeCountOut) noexcept {
    return ko_error::guarded(false, [&] {
        return count_track_types(GetTrack(valid_project(projID), trackID), mediaType, allCountOut, typeCountOut);
    });
}

bool GetSelectedTrackMediaTypeCount(ReaProject* projID, int selectTrackID, const char* mediaType, int* allCountOut,
                                    int* typeCountOut) noexcept {
    return ko_error::guarded(false, [&] {
        return count_track_types(GetSelectedTrack(valid_project(projID), selectTrackID), mediaType, allCountOut,
                                 typeCountOut);
    });
}

bool GetMediaItemBitRate(MediaItem* item, int* out) noexcept {
    return ko_error::guarded(false, [&] {
        PCM_source* source = source_of(active_take(valid_item(item)));
        put(out, source->GetBitsPerSample());
        return true;
    });
}

bool GetMediaItemSampleRate(MediaItem* item, int* out) noexcept {
    return ko_error::guarded(false, [&] {
        PCM_source* source = source_of(active_take(valid_item(item)));
        put(out, GetMediaSourceSampleRate(source));
        return true;
    });
}

bool GetMediaItemNumChannels(MediaItem* item, int* out) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        PCM_source* source = source_of(take);
        const double mode = GetMediaItemTakeInfo_Value(take, "I_CHANMODE");
        const int channels = GetMediaSourceNumChannels(source);
        if (channels == 1) {
            put(out, 1);
        } else if (mode <= k_last_stereo_mode) {
            put(out, channels);
        } else if (mode >= k_first_one_channel_mode && mode < k_first_pair_mode) {
            put(out, 1);
        } else {
            put(out, 2);
        }
        return true;
    });
}

bool GetMediaItemChannelMode(MediaItem* item, int* out) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        put(out, to_int(GetMediaItemTakeInfo_Value(take, "I_CHANMODE")));
        return true;
    });
}

bool SetMediaItemChannelMode(MediaItem* item, int mode) noexcept {
    return ko_error::guarded(false, [&] {
        MediaItem_Take* take = active_take(valid_item(item));
        ko_error::require(SetMediaItemTakeInfo_Value(take, "I_CHANMODE", static_cast<double>(mode)),
                          ko_error::SET_VALUE_FAILED);
        UpdateArrange();
        return true;
    });
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, GetMediaTypeCount)
KO_VARARG(mediaItem, GetSelectedMediaTypeCount)
KO_VARARG(mediaItem, GetTrackItemMediaTypeCount)
KO_VARARG(mediaItem, GetTrackMediaTypeCount)
KO_VARARG(mediaItem, GetSelectedTrackMediaTypeCount)

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_host::catalogue_row> ko_host::rows::source_info() {
    return ko_host::join({
        {
            KO_ROW(mediaItem, GetMediaTypeCount, "projID,mediaType,allCountOut,typeCountOut",
                   "Get type count of media"),
            KO_ROW(mediaItem, GetSelectedMediaTypeCount, "projID,mediaType,allCountOut,typeCountOut",
                   "Get type count of select media"),
            KO_ROW(mediaItem, GetTrackItemMediaTypeCount, "track,mediaType,allCountOut,typeCountOut",
                   "Get type count of track item media"),
            KO_ROW(mediaItem, GetTrackMediaTypeCount, "projID,trackID,mediaType,allCountOut,typeCountOut",
                   "Get type count of track media"),
            KO_ROW(mediaItem, GetSelectedTrackMediaTypeCount, "projID,selectTrackID,mediaType,allCountOut,typeCountOut",
                   "Get type count of select track media"),
        },
        KO_FAMILY_ROWS(Get, BitRate,
                       {"Get Bit rate of media Item", "Get Bit rate of media", "Get Bit rate of select media",
                        "Get Bit rate of track media", "Get Bit rate of select track media"}),
        KO_FAMILY_ROWS(Get, SampleRate,
                       {"Get sample rate of media item", "Get sample rate of media", "Get sample rate of selectMedia",
                        "Get sample rate of trackMedia", "Get sample rate of selectTrackMedia"}),
        KO_FAMILY_ROWS(Get, NumChannels,
                       {"Get the number of media item channels", "Get the number of media channels",
                        "Get the number of selectMedia channels", "Get the number of trackMedia channels",
                        "Get the number of selectTrackMedia channels"}),
        KO_FAMILY_ROWS(Get, ChannelMode,
                       {"Get media item channel mode", "Get media channel mode", "Get select media channel mode",
                        "Get track media channel mode", "Get select track media channel mode"},
                       {nullptr, nullptr, nullptr, nullptr, "projID,sselectTrackID,trackItemID"}),
        KO_FAMILY_ROWS(Set, ChannelMode,
                       {"Set media item channel mode", "Set media channel mode", "Set select media channel mode",
                        "Set track media channel mode", "Set select track media channel mode"}),
    });
}
