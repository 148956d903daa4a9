// What every item family's one declaration produces besides its work: the
// five forms that find the item and hand it to the work, the five script
// adapters and the family's rows.
#include "api/media_item.h"
#include "registry/rows.h"

#define KO_ADAPTER_plain plain_adapter
#define KO_ADAPTER_value value_adapter
#define KO_ADAPTER(SHAPE, NAME) ko_registry::KO_CAT(KO_ADAPTER_, SHAPE)<&ko_api::mediaItem::NAME>

#define KO_WORK(VERB, PROP, N, PARAMS) [&](MediaItem* found) { return work::VERB##PROP(found KO_ARGS(N, PARAMS)); }

#define KO_DEFINE_FAMILY(R, VERB, PROP, SHAPE, N, PARAMS)                                                            \
    namespace ko_api::mediaItem {                                                                                    \
    R VERB##MediaItem##PROP(MediaItem* item KO_PARAMS(N, PARAMS)) noexcept {                                         \
        return address::item_form<R>(item, KO_WORK(VERB, PROP, N, PARAMS));                                          \
    }                                                                                                                \
    R VERB##Media##PROP(ReaProject* projID, int itemID KO_PARAMS(N, PARAMS)) noexcept {                              \
        return address::index_form<&GetMediaItem, R>(projID, itemID, KO_WORK(VERB, PROP, N, PARAMS));                \
    }                                                                                                                \
    R VERB##SelectedMedia##PROP(ReaProject* projID, int selectItemID KO_PARAMS(N, PARAMS)) noexcept {                \
        return address::index_form<&GetSelectedMediaItem, R>(projID, selectItemID, KO_WORK(VERB, PROP, N, PARAMS));  \
    }                                                                                                                \
    R VERB##TrackMedia##PROP(ReaProject* projID, int trackID, int trackItemID KO_PARAMS(N, PARAMS)) noexcept {       \
        return address::track_form<&GetTrack, R>(projID, trackID, trackItemID, KO_WORK(VERB, PROP, N, PARAMS));      \
    }                                                                                                                \
    R VERB##SelectedTrackMedia##PROP(ReaProject* projID, int selectTrackID,                                          \
                                     int trackItemID KO_PARAMS(N, PARAMS)) noexcept {                                \
        return address::track_form<&GetSelectedTrack, R>(projID, selectTrackID, trackItemID,                         \
                                                         KO_WORK(VERB, PROP, N, PARAMS));                            \
    }                                                                                                                \
    }                                                                                                                \
    extern "C" KO_EXPORT KO_FLATTEN void* __vararg_##VERB##MediaItem##PROP(void** arglist, int numparms) noexcept {  \
        return ko_registry::adapt<KO_ADAPTER(SHAPE, VERB##MediaItem##PROP)>(arglist, numparms);                      \
    }                                                                                                                \
    extern "C" KO_EXPORT KO_FLATTEN void* __vararg_##VERB##Media##PROP(void** arglist, int numparms) noexcept {      \
        return ko_registry::adapt<KO_ADAPTER(SHAPE, VERB##Media##PROP)>(arglist, numparms);                          \
    }                                                                                                                \
    extern "C" KO_EXPORT KO_FLATTEN void* __vararg_##VERB##SelectedMedia##PROP(void** arglist,                       \
                                                                               int numparms) noexcept {              \
        return ko_registry::adapt<KO_ADAPTER(SHAPE, VERB##SelectedMedia##PROP)>(arglist, numparms);                  \
    }                                                                                                                \
    extern "C" KO_EXPORT KO_FLATTEN void* __vararg_##VERB##TrackMedia##PROP(void** arglist, int numparms) noexcept { \
        return ko_registry::adapt<KO_ADAPTER(SHAPE, VERB##TrackMedia##PROP)>(arglist, numparms);                     \
    }                                                                                                                \
    extern "C" KO_EXPORT KO_FLATTEN void* __vararg_##VERB##SelectedTrackMedia##PROP(void** arglist,                  \
                                                                                    int numparms) noexcept {         \
        return ko_registry::adapt<KO_ADAPTER(SHAPE, VERB##SelectedTrackMedia##PROP)>(arglist, numparms);             \
    }                                                                                                                \
    std::vector<ko_registry::catalogue_row> ko_api::family::VERB##PROP(const ko_registry::family_texts& texts) {     \
        static void* const varargs[5] = {ko_registry::untyped(&__vararg_##VERB##MediaItem##PROP),                    \
                                         ko_registry::untyped(&__vararg_##VERB##Media##PROP),                        \
                                         ko_registry::untyped(&__vararg_##VERB##SelectedMedia##PROP),                \
                                         ko_registry::untyped(&__vararg_##VERB##TrackMedia##PROP),                   \
                                         ko_registry::untyped(&__vararg_##VERB##SelectedTrackMedia##PROP)};          \
        static const char* const names[5] = {#VERB "MediaItem" #PROP, #VERB "Media" #PROP,                           \
                                             #VERB "SelectedMedia" #PROP, #VERB "TrackMedia" #PROP,                  \
                                             #VERB "SelectedTrackMedia" #PROP};                                      \
        return ko_registry::family_rows<                                                                             \
            KO_ADAPTER(SHAPE, VERB##MediaItem##PROP), KO_ADAPTER(SHAPE, VERB##Media##PROP),                          \
            KO_ADAPTER(SHAPE, VERB##SelectedMedia##PROP), KO_ADAPTER(SHAPE, VERB##TrackMedia##PROP),                 \
            KO_ADAPTER(SHAPE, VERB##SelectedTrackMedia##PROP)>(#VERB #PROP, varargs, names,                          \
                                                               KO_CAT(KO_OWN_NAMES_, SHAPE)(N, PARAMS), texts);      \
    }

KO_ITEM_FAMILIES(KO_DEFINE_FAMILY)
