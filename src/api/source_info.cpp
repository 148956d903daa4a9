// What lies behind an item: source types counted over a set of items, and
// for one item its source's bits per sample, sample rate, channel count and
// the take's channel mode.
#include <cstring>

#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

namespace {

// Counts a set of items and, among them, those whose active take plays a
// source of mediaType ("WAV" also counts "WAVE"; "" counts every item).
template <class Count, class At>
result<bool> count_types(const char* mediaType, int* allCountOut, int* typeCountOut, Count count, At at) {
    const char* wanted = text(mediaType);
    const int all = count();
    int matching = 0;
    if (ko_support::Stricmp(wanted, "")) {
        matching = count();
    } else {
        const bool wav_alias = ko_support::Stricmp(wanted, "WAV");
        char type[1024];
        const int n = count();
        for (int i = 0; i < n; ++i) {
            type[0] = '\0';  // an item without a take or source counts as no type
            PCM_source* source = GetMediaItemTake_Source(GetActiveTake(at(i)));
            if (source != nullptr) GetMediaSourceType(source, type, sizeof type);
            type[sizeof type - 1] = '\0';
            if (ko_support::Stricmp(wanted, type) || (wav_alias && ko_support::Stricmp(type, "WAVE"))) ++matching;
        }
    }
    put(allCountOut, all);
    put(typeCountOut, matching);
    return true;
}

result<bool> count_track_types(MediaTrack* track, const char* mediaType, int* allCountOut, int* typeCountOut) {
    return count_types(
        mediaType, allCountOut, typeCountOut, [&] { return CountTrackMediaItems(track); },
        [&](int i) { return GetTrackMediaItem(track, i); });
}

// The counters of a track found by index (Lookup is the address of the bound
// GetTrack or GetSelectedTrack).
template <auto* Lookup>
bool count_indexed_track_types(ReaProject* projID, int index, const char* mediaType, int* allCountOut,
                               int* typeCountOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        MediaTrack* track = nullptr;
        KO_CHECK(address::track_at<Lookup>(projID, index, &track));
        return count_track_types(track, mediaType, allCountOut, typeCountOut);
    });
}

// A take's channel modes: 0 normal and 1 reversed stereo play the source's
// channels; 2 (downmix), 3 (left), 4 (right) and the single channels up to
// 66 play one; from 67 on a mode plays a pair of channels.
constexpr double k_last_stereo_mode = 1.0;
constexpr double k_first_one_channel_mode = 2.0;
constexpr double k_first_pair_mode = 67.0;

}  // namespace

bool GetMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut, int* typeCountOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        return count_types(
            mediaType, allCountOut, typeCountOut, [&] { return CountMediaItems(projID); },
            [&](int i) { return GetMediaItem(projID, i); });
    });
}

bool GetSelectedMediaTypeCount(ReaProject* projID, const char* mediaType, int* allCountOut,
                               int* typeCountOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_CHECK(check_project(projID));
        return count_types(
            mediaType, allCountOut, typeCountOut, [&] { return CountSelectedMediaItems(projID); },
            [&](int i) { return GetSelectedMediaItem(projID, i); });
    });
}

bool GetTrackItemMediaTypeCount(MediaTrack* track, const char* mediaType, int* allCountOut,
                                int* typeCountOut) noexcept {
    return ko_api::guarded(false, [&]() -> result<bool> {
        KO_REQUIRE(ValidatePtr(track, "MediaTrack*"), TRACK_NOT_FOUND);
        return count_track_types(track, mediaType, allCountOut, typeCountOut);
    });
}

bool GetTrackMediaTypeCount(ReaProject* projID, int trackID, const char* mediaType, int* allCountOut,
                            int* typeCountOut) noexcept {
    return count_indexed_track_types<&GetTrack>(projID, trackID, mediaType, allCountOut, typeCountOut);
}

bool GetSelectedTrackMediaTypeCount(ReaProject* projID, int selectTrackID, const char* mediaType, int* allCountOut,
                                    int* typeCountOut) noexcept {
    return count_indexed_track_types<&GetSelectedTrack>(projID, selectTrackID, mediaType, allCountOut, typeCountOut);
}

namespace {
// The active take's source, for the work on an item already found.
template <class Read>
result<bool> from_source(MediaItem* item, Read read) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    PCM_source* source = GetMediaItemTake_Source(take);
    KO_REQUIRE(source != nullptr, SOURCE_NOT_FOUND);
    read(take, source);
    return true;
}
}  // namespace

result<bool> work::GetBitRate(MediaItem* item, int* out) {
    return from_source(item, [&](MediaItem_Take*, PCM_source* source) { put(out, source->GetBitsPerSample()); });
}

result<bool> work::GetSampleRate(MediaItem* item, int* out) {
    return from_source(item, [&](MediaItem_Take*, PCM_source* source) { put(out, GetMediaSourceSampleRate(source)); });
}

result<bool> work::GetNumChannels(MediaItem* item, int* out) {
    return from_source(item, [&](MediaItem_Take* take, PCM_source* source) {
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
    });
}

result<bool> work::GetChannelMode(MediaItem* item, int* out) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    put(out, to_int(GetMediaItemTakeInfo_Value(take, "I_CHANMODE")));
    return true;
}

result<bool> work::SetChannelMode(MediaItem* item, int setChannelMode) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    KO_REQUIRE(SetMediaItemTakeInfo_Value(take, "I_CHANMODE", static_cast<double>(setChannelMode)), SET_VALUE_FAILED);
    UpdateArrange();
    return true;
}

}  // namespace ko_api::mediaItem

KO_VARARG(mediaItem, GetMediaTypeCount)
KO_VARARG(mediaItem, GetSelectedMediaTypeCount)
KO_VARARG(mediaItem, GetTrackItemMediaTypeCount)
KO_VARARG(mediaItem, GetTrackMediaTypeCount)
KO_VARARG(mediaItem, GetSelectedTrackMediaTypeCount)

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::source_info() {
    return ko_registry::join({
        {
            KO_ROW(mediaItem, GetMediaTypeCount, "projID,mediaType,allCountOut,typeCountOut", "Get type count of media",
                   "Counts the items of a project, and among them those of one source type.", {}, {k_project}),
            KO_ROW(mediaItem, GetSelectedMediaTypeCount, "projID,mediaType,allCountOut,typeCountOut",
                   "Get type count of select media",
                   "Counts the selected items, and among them those of one source type.", {}, {k_project}),
            KO_ROW(mediaItem, GetTrackItemMediaTypeCount, "track,mediaType,allCountOut,typeCountOut",
                   "Get type count of track item media",
                   "Counts the items of a track, and among them those of one source type.", {}, {k_dead_track}),
            KO_ROW(mediaItem, GetTrackMediaTypeCount, "projID,trackID,mediaType,allCountOut,typeCountOut",
                   "Get type count of track media",
                   "Counts the items of a track found by index, and those of one source type.", {},
                   {k_project, k_track_at}),
            KO_ROW(mediaItem, GetSelectedTrackMediaTypeCount, "projID,selectTrackID,mediaType,allCountOut,typeCountOut",
                   "Get type count of select track media",
                   "Counts the items of a selected track found by index, and those of one source type.", {},
                   {k_project, k_selected_track_at}),
        },
        KO_FAMILY_ROWS(Get, BitRate,
                       {"Get Bit rate of media Item", "Get Bit rate of media", "Get Bit rate of select media",
                        "Get Bit rate of track media", "Get Bit rate of select track media"},
                       {},
                       {"Bits per sample of the source of the item's active take.",
                        {{"return", "bits per sample (0 after a failure)"}},
                        {k_no_take, k_no_source},
                        "bitRate"}),
        KO_FAMILY_ROWS(Get, SampleRate,
                       {"Get sample rate of media item", "Get sample rate of media", "Get sample rate of selectMedia",
                        "Get sample rate of trackMedia", "Get sample rate of selectTrackMedia"},
                       {},
                       {"Sample rate of the source of the item's active take.",
                        {{"return", "sample rate in Hz (0 after a failure)"}},
                        {k_no_take, k_no_source},
                        "sampleRate"}),
        KO_FAMILY_ROWS(
            Get, NumChannels,
            {"Get the number of media item channels", "Get the number of media channels",
             "Get the number of selectMedia channels", "Get the number of trackMedia channels",
             "Get the number of selectTrackMedia channels"},
            {},
            {"How many channels the active take plays under its channel mode.",
             {{"return",
               "channels: the source's count under modes 0 and 1, 1 for a mono source and under modes 2 to 66, "
               "2 from mode 67 (0 after a failure)"}},
             {k_no_take, k_no_source},
             "numChannels"}),
        KO_FAMILY_ROWS(
            Get, ChannelMode,
            {"Get media item channel mode", "Get media channel mode", "Get select media channel mode",
             "Get track media channel mode", "Get select track media channel mode"},
            {nullptr, nullptr, nullptr, nullptr, "projID,sselectTrackID,trackItemID"},
            {"The channel mode of the item's active take.", {{"return", k_channel_modes}}, {k_no_take}, "channelMode"}),
        KO_FAMILY_ROWS(Set, ChannelMode,
                       {"Set media item channel mode", "Set media channel mode", "Set select media channel mode",
                        "Set track media channel mode", "Set select track media channel mode"},
                       {},
                       {"Sets the channel mode of the item's active take.",
                        {{"setChannelMode", k_channel_modes}},
                        {k_no_take, refused("REAPER refused the channel mode")}}),
    });
}
