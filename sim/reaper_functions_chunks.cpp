// REAPER's functions for state chunks: items and tracks as REAPER's project files write
// them, read back and applied.
//
// A chunk is written from the model: the lines REAPER writes for what the
// model holds, in REAPER's order. Lines the model does not hold that a script
// set in a chunk are kept for their object (item, take or track), each after
// the modelled line it followed, and written back there; so a script's
// get, change, set round trip changes exactly what it changed. A modelled
// field whose text is what the host would write now is left alone, so an
// untouched value keeps every bit of its double.
//
// Applying a chunk reads it whole and checks every value first; anything the
// host cannot apply refuses the chunk (false) with nothing changed.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/chunk_items.h"
#include "sim/chunk_text.h"
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

using namespace chunk;

// ---------------------------------------------------------------- tracks

const char* const k_track_keys[] = {"NAME", "VOLPAN", "MUTESOLO", "IPHASE",  "ISBUS",   "BUSCOMP",
                                    "SEL",  "NCHAN",  "FX",       "TRACKID", "MAINSEND"};

std::string track_line(Track* t, const std::string& key) {
    if (key == "NAME") {
        std::string name;
        read_text(Owner::TRACK, t, "P_NAME", name);
        return "NAME " + quoted(name);
    }
    if (key == "VOLPAN")
        return "VOLPAN " + num(t->p[R_VOL]) + " " + num(t->p[R_PAN]) + " " + num(t->p[R_PANLAW]) + " -1 1";
    if (key == "MUTESOLO") return "MUTESOLO " + whole(t->p[R_MUTE]) + " " + whole(t->p[R_SOLO]) + " 0";
    if (key == "IPHASE") return "IPHASE " + whole(t->p[R_PHASE]);
    if (key == "ISBUS") {
        const double d = t->p[R_FOLDERDEPTH];
        return std::string("ISBUS ") + (d > 0 ? "1" : d < 0 ? "2" : "0") + " " + whole(d);
    }
    if (key == "BUSCOMP") return "BUSCOMP " + whole(t->p[R_FOLDERCOMPACT]) + " 0";
    if (key == "SEL") return std::string("SEL ") + (t->selected ? "1" : "0");
    if (key == "NCHAN") return "NCHAN " + whole(t->p[R_NCHAN]);
    if (key == "FX") return "FX " + whole(t->p[R_FXEN]);
    if (key == "TRACKID") return "TRACKID " + guid_of(Owner::TRACK, t);
    if (key == "MAINSEND") return "MAINSEND " + whole(t->p[R_MAINSEND]) + " 0";
    return {};
}

std::string track_chunk(Track* t) {
    std::string out = "<TRACK " + guid_of(Owner::TRACK, t) + "\n";
    PartWriter w(out, 1, kept_of(t));
    for (const char* key : k_track_keys) w.line(key, track_line(t, key));
    w.finish();
    for (Item* item : items_of(t)) write_item(out, 1, item);
    out += ">\n";
    return out;
}

struct TrackPlan {
    std::vector<std::pair<int, double>> sets;  // by parameter index
    bool has_name = false, has_sel = false, sel = false;
    std::string name, guid;
    Kept kept;
    std::vector<ItemPlan> items;
};

bool track_field(const Node& n, size_t at, const std::string& now, TrackPlan& plan, int index) {
    if (at >= n.words.size()) return true;
    double v = 0;
    if (!to_number(n.words[at], v)) return false;
    const std::vector<std::string> current = split_words(now);
    if (at < current.size() && current[at] == n.words[at]) return true;
    plan.sets.emplace_back(index, v);
    return true;
}

bool read_track(const Node& root, Track* t, TrackPlan& plan) {
    if (!root.block || root.words.empty() || root.words[0] != "TRACK") return false;
    std::string last;
    for (const Node& n : root.children) {
        const std::string key = n.words.empty() ? std::string() : n.words[0];
        if (n.block && key == "ITEM") {
            plan.items.emplace_back();
            if (!read_item(n, Base{}, plan.items.back())) return false;
            continue;
        }
        const bool modelled =
            !n.block && std::find(std::begin(k_track_keys), std::end(k_track_keys), key) != std::end(k_track_keys);
        if (!modelled) {
            plan.kept.lines.emplace_back(last, n);
            continue;
        }
        last = key;
        const std::string now = track_line(t, key);
        bool ok = true;
        if (key == "NAME") {
            plan.has_name = true;
            plan.name = n.words.size() > 1 ? n.words[1] : std::string();
        } else if (key == "TRACKID") {
            plan.guid = n.words.size() > 1 ? n.words[1] : std::string();
            if (!plan.guid.empty() && !is_guid(plan.guid)) return false;
        } else if (key == "SEL") {
            double v = 0;
            if (n.words.size() > 1 && !to_number(n.words[1], v)) return false;
            plan.has_sel = n.words.size() > 1;
            plan.sel = v != 0;
        } else if (key == "VOLPAN") {
            ok = track_field(n, 1, now, plan, R_VOL) && track_field(n, 2, now, plan, R_PAN) &&
                 track_field(n, 3, now, plan, R_PANLAW);
        } else if (key == "MUTESOLO") {
            ok = track_field(n, 1, now, plan, R_MUTE) && track_field(n, 2, now, plan, R_SOLO);
        } else if (key == "IPHASE") {
            ok = track_field(n, 1, now, plan, R_PHASE);
        } else if (key == "ISBUS") {
            ok = track_field(n, 2, now, plan, R_FOLDERDEPTH);
        } else if (key == "BUSCOMP") {
            ok = track_field(n, 1, now, plan, R_FOLDERCOMPACT);
        } else if (key == "NCHAN") {
            ok = track_field(n, 1, now, plan, R_NCHAN);
        } else if (key == "FX") {
            ok = track_field(n, 1, now, plan, R_FXEN);
        } else if (key == "MAINSEND") {
            ok = track_field(n, 1, now, plan, R_MAINSEND);
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- REAPER's functions

bool GetItemStateChunk(MediaItem* item, char* strNeedBig, int strNeedBig_sz, bool isundoOptional) {
    (void)isundoOptional;
    Item* it = item_of(item);
    if (it == nullptr) {
        give("", strNeedBig, strNeedBig_sz);
        return false;
    }
    std::string out;
    write_item(out, 0, it);
    return give(out, strNeedBig, strNeedBig_sz);
}

bool SetItemStateChunk(MediaItem* item, const char* str, bool isundoOptional) {
    (void)isundoOptional;
    Item* it = item_of(item);
    Node root;
    if (it == nullptr || !parse(str, root)) return false;
    ItemPlan plan;
    Base base{it};
    std::vector<PCM_source*> sources;
    if (!read_item(root, base, plan) || !check_item(plan, base, sources)) {
        destroy_sources(sources);
        return false;
    }
    apply_item(it, plan, sources);
    return true;
}

bool GetTrackStateChunk(MediaTrack* track, char* strNeedBig, int strNeedBig_sz, bool isundoOptional) {
    (void)isundoOptional;
    Track* t = track_of(track);
    if (t == nullptr) {
        give("", strNeedBig, strNeedBig_sz);
        return false;
    }
    return give(track_chunk(t), strNeedBig, strNeedBig_sz);
}

bool SetTrackStateChunk(MediaTrack* track, const char* str, bool isundoOptional) {
    (void)isundoOptional;
    Track* t = track_of(track);
    Node root;
    if (t == nullptr || !parse(str, root)) return false;
    TrackPlan plan;
    if (!read_track(root, t, plan)) return false;
    if (is_master(t) && !plan.items.empty()) return false;  // the master holds no items
    for (const auto& s : plan.sets) {
        if (!std::isfinite(s.second)) return false;
    }
    std::vector<std::vector<PCM_source*>> sources(plan.items.size());
    for (size_t i = 0; i < plan.items.size(); ++i) {
        if (!check_item(plan.items[i], Base{}, sources[i])) {
            for (auto& s : sources) destroy_sources(s);
            return false;
        }
    }
    for (const auto& s : plan.sets) {
        for (const ParamName& param : k_track_params) {
            if (param.index == s.first) write(t, param, s.second);
        }
    }
    if (plan.has_name) write_text(Owner::TRACK, t, "P_NAME", plan.name.c_str());
    if (!plan.guid.empty()) write_text(Owner::TRACK, t, "GUID", plan.guid.c_str());
    if (plan.has_sel) select_track(t, plan.sel);
    if (plan.kept.lines.empty()) {
        kept().erase(t);
    } else {
        kept()[t] = std::move(plan.kept);
    }
    // the track's items are the chunk's: the old ones go, the chunk's are made
    if (!is_master(t)) {
        while (!t->items.empty()) delete_item(t->items.back());
        for (size_t i = 0; i < plan.items.size(); ++i) {
            Item* item = add_item(t);
            apply_item(item, plan.items[i], sources[i]);
        }
    }
    return true;
}

std::vector<Entry> chunk_functions() {
    return {
        SIM_FN_NOTE(GetItemStateChunk, "item,strNeedBig,strNeedBig_sz,isundoOptional",
                    "the item in project-file lines: POSITION, SNAPOFFS, LENGTH, LOOP, ALLTAKES, FADEIN/FADEOUT "
                    "(shape, length, auto length, shape, 0, curve, 0), MUTE (mute, solo), SEL, IGUID, a NOTES block, "
                    "then per take NAME, VOLPAN (item volume, pan, take volume, pan law), SOFFS, PLAYRATE (rate, "
                    "preserve pitch, pitch, pitch mode, 0, 0.0025), CHANMODE, GUID and a SOURCE block with FILE; "
                    "further takes open with TAKE (TAKE SEL for the active one). Numbers with up to 14 decimals, "
                    "texts always quoted. Lines the host does not model that a script set come back where they "
                    "were. The fields written as constants (FADEIN/FADEOUT 5th and 7th, PLAYRATE 5th and 6th) are "
                    "not confirmed; IID, LOCK, GROUP, COLOR and take FX are not written. A chunk longer than the "
                    "buffer gives false and an empty text; isundoOptional makes no difference"),
        SIM_FN_NOTE(SetItemStateChunk, "item,str,isundoOptional",
                    "applies the modelled fields that differ from what GetItemStateChunk writes now; keeps other "
                    "lines for the item or take they came in. False, with nothing changed, for a chunk that does "
                    "not open with <ITEM, unbalanced blocks, a modelled field that is not a finite number, a GUID "
                    "that is not one, a playrate not above 0, fewer takes than the item has (the host removes no "
                    "takes), or a FILE the host cannot read; more takes than the item has adds takes. An item "
                    "volume is read from the first take's VOLPAN"),
        SIM_FN_NOTE(GetTrackStateChunk, "track,strNeedBig,strNeedBig_sz,isundoOptional",
                    "<TRACK {GUID} with NAME, VOLPAN (volume, pan, pan law, -1, 1), MUTESOLO (mute, solo, 0), "
                    "IPHASE, ISBUS (1 opening a folder, 2 closing, 0; then the folder depth change), BUSCOMP, SEL, "
                    "NCHAN, FX, TRACKID, MAINSEND and the track's items as ITEM blocks. The last two VOLPAN fields "
                    "are written as constants and not read. A chunk longer than the buffer gives false and an "
                    "empty text"),
        SIM_FN_NOTE(SetTrackStateChunk, "track,str,isundoOptional",
                    "applies the modelled fields that changed and replaces the track's items with the chunk's ITEM "
                    "blocks (the old items' handles die, as new items are made); false, with nothing changed, for "
                    "a chunk that does not open with <TRACK, any ITEM block the host would refuse, or items for the "
                    "master"),
    };
}

}  // namespace ko_sim
