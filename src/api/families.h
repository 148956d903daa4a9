// The item families: operations that come in the five addressing forms. Each
// line of KO_ITEM_FAMILIES is the one declaration of a family; from it come
// the five operations' declarations, the four forms that find the item and
// hand it to the Item form, the five script adapters and the family's
// catalogue rows, whose parameter types are derived from the signature and
// whose parameter names are the addressing form's followed by the family's
// own. A family's file defines its work, ko_api::mediaItem::work::VERB PROP:
// what the operations do to an item already found live, returning the result
// or the failure that ended it; and, in its rows (KO_FAMILY_ROWS, below),
// everything else the family publishes: its help texts and what the
// reference says of it. So a new family is this line and its file.
//
// X(R, VERB, PROP, SHAPE, N, PARAMS): the operations VERB + form + PROP
// return R and take, after the addressing parameters, the N (type, name)
// pairs of PARAMS. SHAPE is plain (the definition lists the operation's own
// parameters) or value (the definition returns the value the operation
// writes through its last parameter, and omits that parameter).
#pragma once

#include <vector>

#include "api/discipline.h"
#include "base/export.h"
#include "reaper/reaper_types.h"
#include "registry/rows.h"

#define KO_ITEM_FAMILIES(X)                                                                                  \
    X(bool, Get, BitRate, value, 1, (int*, out))                                                             \
    X(bool, Get, SampleRate, value, 1, (int*, out))                                                          \
    X(bool, Get, NumChannels, value, 1, (int*, out))                                                         \
    X(bool, Get, ChannelMode, value, 1, (int*, out))                                                         \
    X(bool, Set, ChannelMode, plain, 1, (int, setChannelMode))                                               \
    X(bool, Get, Name, plain, 2, (char*, nameOut, int, nameOut_sz))                                          \
    X(bool, Set, Name, plain, 1, (const char*, setName))                                                     \
    X(bool, Get, Mute, value, 1, (bool*, out))                                                               \
    X(bool, Set, Mute, plain, 1, (bool, setType))                                                            \
    X(bool, Get, StartTimeSeconds, plain, 1, (double*, secondOut))                                           \
    X(bool, Get, StartTimeFrame, value, 1, (int*, out))                                                      \
    X(bool, Set, StartTimeSeconds, plain, 1, (double, setSeconds))                                           \
    X(bool, Set, StartTimeFrame, plain, 1, (double, setFrame))                                               \
    X(bool, Get, Length, plain, 1, (double*, lengthOut))                                                     \
    X(bool, Get, EndTime, plain, 1, (double*, endTimeOut))                                                   \
    X(int, Get, EndTimeFrame, plain, 0, ())                                                                  \
    X(bool, Get, Fade, plain, 4, (int*, inTypeOut, double*, inLenOut, int*, outTypeOut, double*, outLenOut)) \
    X(bool, Set, Fade, plain, 4, (int, inType, double, inLen, int, outType, double, outLen))                 \
    X(bool, Get, Volume, plain, 1, (double*, volumeOut))                                                     \
    X(bool, Set, Volume, plain, 1, (double, volume))                                                         \
    X(bool, Set, AddVolume, plain, 1, (double, addVolume))                                                   \
    X(bool, Get, Pitch, plain, 1, (double*, pitchOut))                                                       \
    X(bool, Set, Pitch, plain, 1, (double, setPitch))                                                        \
    X(bool, Set, AddPitch, plain, 1, (double, addPitch))                                                     \
    X(bool, Get, Rate, plain, 1, (double*, rateOut))                                                         \
    X(bool, Set, Rate, plain, 1, (double, setRate))                                                          \
    X(bool, Delete, , plain, 0, ())                                                                          \
    X(bool, Set, MoveToTrack, plain, 1, (int, moveTrackID))                                                  \
    X(bool, Set, ActiveTakeCopy, plain, 2, (int, setTrackID, double, setPosition))

// ---------------------------------------------------------------- parameter pairs

#define KO_CAT(a, b) KO_CAT_(a, b)
#define KO_CAT_(a, b) a##b

// , t1 n1, t2 n2 ...
#define KO_PARAMS_0()
#define KO_PARAMS_1(t1, n1) , t1 n1
#define KO_PARAMS_2(t1, n1, t2, n2) , t1 n1, t2 n2
#define KO_PARAMS_3(t1, n1, t2, n2, t3, n3) , t1 n1, t2 n2, t3 n3
#define KO_PARAMS_4(t1, n1, t2, n2, t3, n3, t4, n4) , t1 n1, t2 n2, t3 n3, t4 n4
// , n1, n2 ...
#define KO_ARGS_0()
#define KO_ARGS_1(t1, n1) , n1
#define KO_ARGS_2(t1, n1, t2, n2) , n1, n2
#define KO_ARGS_3(t1, n1, t2, n2, t3, n3) , n1, n2, n3
#define KO_ARGS_4(t1, n1, t2, n2, t3, n3, t4, n4) , n1, n2, n3, n4
// "n1,n2 ..."
#define KO_NAMES_0() ""
#define KO_NAMES_1(t1, n1) #n1
#define KO_NAMES_2(t1, n1, t2, n2) #n1 "," #n2
#define KO_NAMES_3(t1, n1, t2, n2, t3, n3) #n1 "," #n2 "," #n3
#define KO_NAMES_4(t1, n1, t2, n2, t3, n3, t4, n4) #n1 "," #n2 "," #n3 "," #n4

#define KO_PARAMS(N, PARAMS) KO_CAT(KO_PARAMS_, N) PARAMS
#define KO_ARGS(N, PARAMS) KO_CAT(KO_ARGS_, N) PARAMS
// A value getter's out-parameter is not in its definition.
#define KO_OWN_NAMES_plain(N, PARAMS) KO_CAT(KO_NAMES_, N) PARAMS
#define KO_OWN_NAMES_value(N, PARAMS) ""

// ---------------------------------------------------------------- declarations

#define KO_DECLARE_FAMILY(R, VERB, PROP, SHAPE, N, PARAMS)                                                     \
    namespace ko_api::mediaItem {                                                                              \
    KO_EXPORT R VERB##MediaItem##PROP(MediaItem* item KO_PARAMS(N, PARAMS)) noexcept;                          \
    KO_EXPORT R VERB##Media##PROP(ReaProject* projID, int itemID KO_PARAMS(N, PARAMS)) noexcept;               \
    KO_EXPORT R VERB##SelectedMedia##PROP(ReaProject* projID, int selectItemID KO_PARAMS(N, PARAMS)) noexcept; \
    KO_EXPORT R VERB##TrackMedia##PROP(ReaProject* projID, int trackID,                                        \
                                       int trackItemID KO_PARAMS(N, PARAMS)) noexcept;                         \
    KO_EXPORT R VERB##SelectedTrackMedia##PROP(ReaProject* projID, int selectTrackID,                          \
                                               int trackItemID KO_PARAMS(N, PARAMS)) noexcept;                 \
    namespace work {                                                                                           \
    result<R> VERB##PROP(MediaItem* item KO_PARAMS(N, PARAMS));                                                \
    }                                                                                                          \
    }                                                                                                          \
    namespace ko_api::family {                                                                                 \
    /* The family's five catalogue rows, in form order, with its texts. */                                     \
    std::vector<ko_registry::catalogue_row> VERB##PROP(const ko_registry::family_texts& texts);                \
    }
KO_ITEM_FAMILIES(KO_DECLARE_FAMILY)

// The rows of the family VERB PROP, from everything the family publishes
// besides its signature (the fields of a family_texts): its help texts, one
// per form in form order (Item, Media, Selected Media, Track Media, Selected
// Track Media); the parameter names of a form the catalogue publishes
// otherwise, given whole (null: the names are derived); and what the
// reference says of it.
#define KO_FAMILY_ROWS(VERB, PROP, ...)                            \
    [] {                                                           \
        static const ko_registry::family_texts texts{__VA_ARGS__}; \
        return ko_api::family::VERB##PROP(texts);                  \
    }()
