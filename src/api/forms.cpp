// What every item family's one declaration produces besides its Item form:
// the four forms that find the item and delegate to it, the five script
// adapters and the family's rows.
#include "api/media_item.h"
#include "host/catalogue.h"

#define KO_ADAPTER_plain plain_adapter
#define KO_ADAPTER_value value_adapter
#define KO_ADAPTER(SHAPE, NAME) ko_host::KO_CAT(KO_ADAPTER_, SHAPE)<&ko_api::mediaItem::NAME>

#define KO_DEFINE_FAMILY(R, VERB, PROP, SHAPE, N, PARAMS)                                                             \
    namespace ko_api::mediaItem {                                                                                     \
    R VERB##Media##PROP(ReaProject* projID, int itemID KO_PARAMS(N, PARAMS)) noexcept {                               \
        return address::by_index<&GetMediaItem, &VERB##MediaItem##PROP>(projID, itemID KO_ARGS(N, PARAMS));           \
    }                                                                                                                 \
    R VERB##SelectedMedia##PROP(ReaProject* projID, int selectItemID KO_PARAMS(N, PARAMS)) noexcept {                 \
        return address::by_index<&GetSelectedMediaItem, &VERB##MediaItem##PROP>(projID,                               \
                                                                                selectItemID KO_ARGS(N, PARAMS));     \
    }                                                                                                                 \
    R VERB##TrackMedia##PROP(ReaProject* projID, int trackID, int trackItemID KO_PARAMS(N, PARAMS)) noexcept {        \
        return address::by_track<&GetTrack, &VERB##MediaItem##PROP>(projID, trackID, trackItemID KO_ARGS(N, PARAMS)); \
    }                                                                                                                 \
    R VERB##SelectedTrackMedia##PROP(ReaProject* projID, int selectTrackID,                                           \
                                     int trackItemID KO_PARAMS(N, PARAMS)) noexcept {                                 \
        return address::by_track<&GetSelectedTrack, &VERB##MediaItem##PROP>(projID, selectTrackID,                    \
                                                                            trackItemID KO_ARGS(N, PARAMS));          \
    }                                                                                                                 \
    }                                                                                                                 \
    extern "C" KO_EXPORT void* __vararg_##VERB##MediaItem##PROP(void** arglist, int numparms) noexcept {              \
        return ko_host::adapt<KO_ADAPTER(SHAPE, VERB##MediaItem##PROP)>(arglist, numparms);                           \
    }                                                                                                                 \
    extern "C" KO_EXPORT void* __vararg_##VERB##Media##PROP(void** arglist, int numparms) noexcept {                  \
        return ko_host::adapt<KO_ADAPTER(SHAPE, VERB##Media##PROP)>(arglist, numparms);                               \
    }                                                                                                                 \
    extern "C" KO_EXPORT void* __vararg_##VERB##SelectedMedia##PROP(void** arglist, int numparms) noexcept {          \
        return ko_host::adapt<KO_ADAPTER(SHAPE, VERB##SelectedMedia##PROP)>(arglist, numparms);                       \
    }                                                                                                                 \
    extern "C" KO_EXPORT void* __vararg_##VERB##TrackMedia##PROP(void** arglist, int numparms) noexcept {             \
        return ko_host::adapt<KO_ADAPTER(SHAPE, VERB##TrackMedia##PROP)>(arglist, numparms);                          \
    }                                                                                                                 \
    extern "C" KO_EXPORT void* __vararg_##VERB##SelectedTrackMedia##PROP(void** arglist, int numparms) noexcept {     \
        return ko_host::adapt<KO_ADAPTER(SHAPE, VERB##SelectedTrackMedia##PROP)>(arglist, numparms);                  \
    }                                                                                                                 \
    std::vector<ko_host::catalogue_row> ko_host::family::VERB##PROP(const family_texts& texts) {                      \
        static void* const varargs[5] = {                                                                             \
            untyped(&__vararg_##VERB##MediaItem##PROP), untyped(&__vararg_##VERB##Media##PROP),                       \
            untyped(&__vararg_##VERB##SelectedMedia##PROP), untyped(&__vararg_##VERB##TrackMedia##PROP),              \
            untyped(&__vararg_##VERB##SelectedTrackMedia##PROP)};                                                     \
        static const char* const names[5] = {#VERB "MediaItem" #PROP, #VERB "Media" #PROP,                            \
                                             #VERB "SelectedMedia" #PROP, #VERB "TrackMedia" #PROP,                   \
                                             #VERB "SelectedTrackMedia" #PROP};                                       \
        return family_rows<KO_ADAPTER(SHAPE, VERB##MediaItem##PROP), KO_ADAPTER(SHAPE, VERB##Media##PROP),            \
                           KO_ADAPTER(SHAPE, VERB##SelectedMedia##PROP), KO_ADAPTER(SHAPE, VERB##TrackMedia##PROP),   \
                           KO_ADAPTER(SHAPE, VERB##SelectedTrackMedia##PROP)>(                                        \
            varargs, names, KO_CAT(KO_OWN_NAMES_, SHAPE)(N, PARAMS), texts);                                          \
    }

KO_ITEM_FAMILIES(KO_DEFINE_FAMILY)
