// The parameters of items, takes, tracks and sends as REAPER names them, with what
// a new object holds, the range a value is kept in and whether a script may
// set it. Stored parameters come first in each enumeration, in the order of
// the stored array; the rest are answered from the model itself.
#pragma once

#include <cstddef>
#include <iterator>
#include <limits>

namespace ko_sim {

enum ItemParam {
    I_POSITION,
    I_LENGTH,
    I_FADEINLEN,
    I_FADEOUTLEN,
    I_FADEINSHAPE,
    I_FADEOUTSHAPE,
    I_VOL,
    I_MUTE,
    I_MUTE_ACTUAL,
    I_LOOPSRC,
    I_LOCK,
    I_SNAPOFFSET,
    I_MUTE_SOLO,
    I_ALLTAKESPLAY,
    I_BEATATTACHMODE,
    I_AUTOSTRETCH,
    I_FADEINDIR,
    I_FADEOUTDIR,
    I_FADEINLEN_AUTO,
    I_FADEOUTLEN_AUTO,
    I_GROUPID,
    I_LASTY,
    I_LASTH,
    I_CUSTOMCOLOR,
    I_FREEMODE_Y,
    I_FREEMODE_H,
    ITEM_PARAM_COUNT,
    I_UISEL = ITEM_PARAM_COUNT,  // the selection
    I_CURTAKE,                   // the active take's index
    I_ITEMNUMBER,                // the index on the track
    I_TRACK,                     // the track's address
};

enum TakeParam {
    T_STARTOFFS,
    T_VOL,
    T_PAN,
    T_PLAYRATE,
    T_PITCH,
    T_PPITCH,
    T_CHANMODE,
    T_PITCHMODE,
    T_PANLAW,
    T_LASTY,
    T_LASTH,
    T_CUSTOMCOLOR,
    TAKE_PARAM_COUNT,
    T_TAKENUMBER = TAKE_PARAM_COUNT,  // the index in the item
    T_TRACK,                          // addresses
    T_ITEM,
    T_SOURCE,
};

enum TrackParam {
    R_MUTE,
    R_PHASE,
    R_SOLO,
    R_FXEN,
    R_RECARM,
    R_RECMODE,
    R_RECMON,
    R_FOLDERDEPTH,
    R_FOLDERCOMPACT,
    R_CUSTOMCOLOR,
    R_HEIGHTOVERRIDE,
    R_NCHAN,
    R_VOL,
    R_PAN,
    R_WIDTH,
    R_DUALPANL,
    R_DUALPANR,
    R_PANMODE,
    R_PANLAW,
    R_SHOWINMIXER,
    R_SHOWINTCP,
    R_MAINSEND,
    TRACK_PARAM_COUNT,
    R_SELECTED = TRACK_PARAM_COUNT,  // the selection
    R_TRACKNUMBER,                   // 1-based index
    R_PROJECT,                       // the tab's address
};

enum SendParam {
    S_VOL,
    S_PAN,
    S_MUTE,
    S_PHASE,
    S_MONO,
    S_SENDMODE,
    S_SRCCHAN,
    S_DSTCHAN,
    SEND_PARAM_COUNT,
    S_DESTTRACK = SEND_PARAM_COUNT,  // addresses; a hardware output has no destination
    S_SRCTRACK,
};

// How a value is kept: as given, as a whole number, as a flag, as a finite
// number above 0 (a script setting anything else is refused), or (answered
// only) as an object's address.
enum Kind { REAL, WHOLE, FLAG, POSITIVE, ADDRESS };

inline constexpr double k_inf = std::numeric_limits<double>::infinity();

struct ParamName {
    const char* name;
    int index;
    Kind kind;
    double initial = 0.0;  // what a new object holds
    double lo = -k_inf;    // finite values are kept within [lo, hi]
    double hi = k_inf;
    bool read_only = false;
};

// A parameter is stored when its index is below its table's count; the
// others are answered from the model.
inline constexpr ParamName k_item_params[] = {
    {"D_POSITION", I_POSITION, REAL},
    {"D_LENGTH", I_LENGTH, REAL},
    {"D_FADEINLEN", I_FADEINLEN, REAL},
    {"D_FADEOUTLEN", I_FADEOUTLEN, REAL},
    {"C_FADEINSHAPE", I_FADEINSHAPE, WHOLE, 0, 0, 6},
    {"C_FADEOUTSHAPE", I_FADEOUTSHAPE, WHOLE, 0, 0, 6},
    {"D_VOL", I_VOL, REAL, 1, 0},
    {"B_MUTE", I_MUTE, FLAG},
    {"B_MUTE_ACTUAL", I_MUTE_ACTUAL, FLAG},
    {"B_LOOPSRC", I_LOOPSRC, FLAG},
    {"C_LOCK", I_LOCK, WHOLE},
    {"D_SNAPOFFSET", I_SNAPOFFSET, REAL},
    {"C_MUTE_SOLO", I_MUTE_SOLO, WHOLE, 0, -1, 1},
    {"B_ALLTAKESPLAY", I_ALLTAKESPLAY, FLAG},
    {"C_BEATATTACHMODE", I_BEATATTACHMODE, WHOLE, -1, -1, 2},
    {"C_AUTOSTRETCH", I_AUTOSTRETCH, FLAG},
    {"D_FADEINDIR", I_FADEINDIR, REAL, 0, -1, 1},
    {"D_FADEOUTDIR", I_FADEOUTDIR, REAL, 0, -1, 1},
    {"D_FADEINLEN_AUTO", I_FADEINLEN_AUTO, REAL, -1, -1},
    {"D_FADEOUTLEN_AUTO", I_FADEOUTLEN_AUTO, REAL, -1, -1},
    {"I_GROUPID", I_GROUPID, WHOLE},
    {"I_LASTY", I_LASTY, WHOLE, 0, -k_inf, k_inf, true},
    {"I_LASTH", I_LASTH, WHOLE, 0, -k_inf, k_inf, true},
    {"I_CUSTOMCOLOR", I_CUSTOMCOLOR, WHOLE, 0, 0, 0x1FFFFFF},
    {"F_FREEMODE_Y", I_FREEMODE_Y, REAL, 0, 0, 1},
    {"F_FREEMODE_H", I_FREEMODE_H, REAL, 1, 0, 1},
    {"B_UISEL", I_UISEL, FLAG},
    {"I_CURTAKE", I_CURTAKE, WHOLE},
    {"IP_ITEMNUMBER", I_ITEMNUMBER, WHOLE, 0, -k_inf, k_inf, true},
    {"P_TRACK", I_TRACK, ADDRESS, 0, -k_inf, k_inf, true},
};

inline constexpr ParamName k_take_params[] = {
    {"D_STARTOFFS", T_STARTOFFS, REAL},
    {"D_VOL", T_VOL, REAL, 1},
    {"D_PAN", T_PAN, REAL, 0, -1, 1},
    {"D_PLAYRATE", T_PLAYRATE, POSITIVE, 1},
    {"D_PITCH", T_PITCH, REAL},
    {"B_PPITCH", T_PPITCH, FLAG},
    {"I_CHANMODE", T_CHANMODE, WHOLE, 0, 0},
    {"I_PITCHMODE", T_PITCHMODE, WHOLE, -1},
    {"D_PANLAW", T_PANLAW, REAL, -1},
    {"I_LASTY", T_LASTY, WHOLE, 0, -k_inf, k_inf, true},
    {"I_LASTH", T_LASTH, WHOLE, 0, -k_inf, k_inf, true},
    {"I_CUSTOMCOLOR", T_CUSTOMCOLOR, WHOLE, 0, 0, 0x1FFFFFF},
    {"IP_TAKENUMBER", T_TAKENUMBER, WHOLE, 0, -k_inf, k_inf, true},
    {"P_TRACK", T_TRACK, ADDRESS, 0, -k_inf, k_inf, true},
    {"P_ITEM", T_ITEM, ADDRESS, 0, -k_inf, k_inf, true},
    {"P_SOURCE", T_SOURCE, ADDRESS, 0, -k_inf, k_inf, true},
};

inline constexpr ParamName k_track_params[] = {
    {"B_MUTE", R_MUTE, FLAG},
    {"B_PHASE", R_PHASE, FLAG},
    {"I_SOLO", R_SOLO, WHOLE, 0, 0, 6},
    {"I_FXEN", R_FXEN, FLAG, 1},
    {"I_RECARM", R_RECARM, FLAG},
    {"I_RECMODE", R_RECMODE, WHOLE, 0, 0},
    {"I_RECMON", R_RECMON, WHOLE, 0, 0, 2},
    {"I_FOLDERDEPTH", R_FOLDERDEPTH, WHOLE, 0, -k_inf, 1},  // a track opens one folder at most
    {"I_FOLDERCOMPACT", R_FOLDERCOMPACT, WHOLE, 0, 0, 2},
    {"I_CUSTOMCOLOR", R_CUSTOMCOLOR, WHOLE, 0, 0, 0x1FFFFFF},
    {"I_HEIGHTOVERRIDE", R_HEIGHTOVERRIDE, WHOLE, 0, 0},
    {"I_NCHAN", R_NCHAN, WHOLE, 2, 2, 128},
    {"D_VOL", R_VOL, REAL, 1, 0},
    {"D_PAN", R_PAN, REAL, 0, -1, 1},
    {"D_WIDTH", R_WIDTH, REAL, 1, -1, 1},
    {"D_DUALPANL", R_DUALPANL, REAL, -1, -1, 1},
    {"D_DUALPANR", R_DUALPANR, REAL, 1, -1, 1},
    {"I_PANMODE", R_PANMODE, WHOLE, -1, -1, 6},
    {"D_PANLAW", R_PANLAW, REAL, -1},
    {"B_SHOWINMIXER", R_SHOWINMIXER, FLAG, 1},
    {"B_SHOWINTCP", R_SHOWINTCP, FLAG, 1},
    {"B_MAINSEND", R_MAINSEND, FLAG, 1},
    {"I_SELECTED", R_SELECTED, FLAG},
    {"IP_TRACKNUMBER", R_TRACKNUMBER, WHOLE, 0, -k_inf, k_inf, true},
    {"P_PROJECT", R_PROJECT, ADDRESS, 0, -k_inf, k_inf, true},
};

// A send, a receive (the same send seen from its destination) or a hardware
// output.
inline constexpr ParamName k_send_params[] = {
    {"D_VOL", S_VOL, REAL, 1, 0},
    {"D_PAN", S_PAN, REAL, 0, -1, 1},
    {"B_MUTE", S_MUTE, FLAG},
    {"B_PHASE", S_PHASE, FLAG},
    {"B_MONO", S_MONO, FLAG},
    {"I_SENDMODE", S_SENDMODE, WHOLE, 0, 0, 3},
    {"I_SRCCHAN", S_SRCCHAN, WHOLE, 0, -1},
    {"I_DSTCHAN", S_DSTCHAN, WHOLE, 0, 0},
    {"P_DESTTRACK", S_DESTTRACK, ADDRESS, 0, -k_inf, k_inf, true},
    {"P_SRCTRACK", S_SRCTRACK, ADDRESS, 0, -k_inf, k_inf, true},
};

// What a new object holds, in the order of its stored array.
template <int N, std::size_t M>
struct Initial {
    double p[N] = {};
    constexpr explicit Initial(const ParamName (&table)[M]) {
        for (const ParamName& param : table) {
            if (param.index < N) p[param.index] = param.initial;
        }
    }
};
inline constexpr Initial<ITEM_PARAM_COUNT, std::size(k_item_params)> k_item_initial{k_item_params};
inline constexpr Initial<TAKE_PARAM_COUNT, std::size(k_take_params)> k_take_initial{k_take_params};
inline constexpr Initial<TRACK_PARAM_COUNT, std::size(k_track_params)> k_track_initial{k_track_params};
inline constexpr Initial<SEND_PARAM_COUNT, std::size(k_send_params)> k_send_initial{k_send_params};

}  // namespace ko_sim
