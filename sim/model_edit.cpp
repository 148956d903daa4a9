// The model's rules for edits made in one step: splitting an item, the
// main-section actions item scripts run, and undo points.
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/model.h"

namespace ko_sim {

namespace {

// Where 40012 splits: the play position while playing, else the edit cursor.
double split_position(Project* proj) {
    const World& w = world();
    return (w.play_state & 1) && proj == w.active ? w.play_position : proj->cursor;
}

// What 40698 copied: each item's values, takes and texts, with its track's
// place relative to the first copied item's track. The clipboard owns the
// sources; a paste plays duplicates of them.
struct CopiedTake {
    double p[TAKE_PARAM_COUNT];
    std::string name;
    std::unique_ptr<PCM_source> source;
    Texts texts;
};
struct CopiedItem {
    double p[ITEM_PARAM_COUNT];
    int track_offset = 0;
    int active = 0;
    std::vector<CopiedTake> takes;
    Texts texts;
};
struct Clipboard {
    std::vector<CopiedItem> items;
    // the modes of the toggle actions the host models, by command id
    std::map<int, bool> toggles;
};
Clipboard& clipboard() {
    return kept_beside_model<Clipboard>();
}

Texts texts_of(const void* object) {
    const World& w = world();
    const auto found = w.texts.find(object);
    Texts copy = found == w.texts.end() ? Texts() : found->second;
    copy.erase("GUID");  // a copy has a GUID of its own
    return copy;
}

void put_texts(const void* object, const Texts& texts) {
    if (!texts.empty()) world().texts[object] = texts;
}

void copy_items(Project* proj) {
    const std::vector<Item*>& selected = selection_of(proj);
    if (selected.empty()) return;  // the clipboard keeps what it held
    Clipboard& c = clipboard();
    c.items.clear();
    int first_track = track_index(selected.front()->track);
    for (const Item* item : selected) first_track = std::min(first_track, track_index(item->track));
    for (const Item* item : selected) {
        CopiedItem copy;
        std::copy(item->p, item->p + ITEM_PARAM_COUNT, copy.p);
        copy.track_offset = track_index(item->track) - first_track;
        copy.active = item->active;
        copy.texts = texts_of(item);
        for (const Take* take : item->takes) {
            CopiedTake t;
            std::copy(take->p, take->p + TAKE_PARAM_COUNT, t.p);
            t.name = take->name;
            if (take->source != nullptr) t.source.reset(take->source->Duplicate());
            t.texts = texts_of(take);
            copy.takes.push_back(std::move(t));
        }
        c.items.push_back(std::move(copy));
    }
}

// The track a paste starts on: the first selected one, else the first; a tab
// without tracks gets one.
Track* paste_track(Project* proj) {
    for (Track* tr : proj->tracks) {
        if (tr->selected) return tr;
    }
    return proj->tracks.empty() ? insert_track(proj, 0) : proj->tracks.front();
}

void paste_items(Project* proj) {
    const Clipboard& c = clipboard();
    if (c.items.empty()) return;
    double earliest = c.items.front().p[I_POSITION];
    for (const CopiedItem& copy : c.items) earliest = std::min(earliest, copy.p[I_POSITION]);
    const int first = track_index(paste_track(proj));
    select_all(proj, false);
    double end = proj->cursor;
    for (const CopiedItem& copy : c.items) {
        const int at = first + copy.track_offset;
        while (int(proj->tracks.size()) <= at) insert_track(proj, int(proj->tracks.size()));
        Item* item = add_item(proj->tracks[static_cast<size_t>(at)]);
        std::copy(copy.p, copy.p + ITEM_PARAM_COUNT, item->p);
        item->p[I_POSITION] = proj->cursor + (copy.p[I_POSITION] - earliest);
        put_texts(item, copy.texts);
        for (const CopiedTake& t : copy.takes) {
            Take* take = add_take(item);
            std::copy(t.p, t.p + TAKE_PARAM_COUNT, take->p);
            take->name = t.name;
            if (t.source) set_source(take, t.source->Duplicate(), false);
            put_texts(take, t.texts);
        }
        item->active = copy.active;
        select_item(item, true);
        end = std::max(end, item->p[I_POSITION] + item->p[I_LENGTH]);
    }
    proj->cursor = end;
}

// The items a navigation action looks at: those of the selected tracks, or
// every item when no track is selected.
std::vector<const Item*> navigation_items(Project* proj) {
    bool any_selected = false;
    for (const Track* tr : proj->tracks) any_selected = any_selected || tr->selected;
    std::vector<const Item*> items;
    for (const Item* item : order_of(proj)) {
        if (!any_selected || item->track->selected) items.push_back(item);
    }
    return items;
}

// 40318, 40319: the nearest item edge (start or end) before or after the
// cursor; the cursor stays when there is none.
void cursor_to_edge(Project* proj, bool right) {
    const double at = proj->cursor;
    bool found = false;
    double best = 0.0;
    for (const Item* item : navigation_items(proj)) {
        for (double edge : {item->p[I_POSITION], item->p[I_POSITION] + item->p[I_LENGTH]}) {
            const bool beyond = right ? edge > at : edge < at;
            if (beyond && (!found || (right ? edge < best : edge > best))) {
                best = edge;
                found = true;
            }
        }
    }
    if (found) proj->cursor = best;
}

void copy_texts(const void* from, const void* to) {
    World& w = world();
    const auto found = w.texts.find(from);
    if (found == w.texts.end()) return;
    Texts copy = found->second;
    copy.erase("GUID");  // a part of its own has a GUID of its own
    if (!copy.empty()) w.texts[to] = std::move(copy);
}

}  // namespace

Item* split_item(Item* item, double position) {
    const double start = item->p[I_POSITION];
    const double length = item->p[I_LENGTH];
    if (!(position > start && position < start + length)) return nullptr;
    const double cut = position - start;
    Item* right = add_item(item->track);
    std::copy(item->p, item->p + ITEM_PARAM_COUNT, right->p);
    item->p[I_LENGTH] = cut;
    item->p[I_FADEOUTLEN] = 0.0;
    item->p[I_FADEOUTLEN_AUTO] = -1.0;
    right->p[I_POSITION] = position;
    right->p[I_LENGTH] = length - cut;
    right->p[I_FADEINLEN] = 0.0;
    right->p[I_FADEINLEN_AUTO] = -1.0;
    copy_texts(item, right);
    for (Take* take : item->takes) {
        Take* part = add_take(right);
        std::copy(take->p, take->p + TAKE_PARAM_COUNT, part->p);
        part->p[T_STARTOFFS] += cut * take->p[T_PLAYRATE];
        part->name = take->name;
        if (take->source != nullptr) set_source(part, take->source->Duplicate(), false);
        copy_texts(take, part);
    }
    right->active = item->active;
    select_item(right, item->selected);
    return right;
}

bool run_command(Project* proj, int command) {
    switch (command) {
        case 40182:  // select all items
            select_all(proj, true);
            return true;
        case 40289:  // unselect all items
            select_all(proj, false);
            return true;
        case 40006: {  // remove the selected items, from the back
            const std::vector<Item*> selected = selection_of(proj);
            for (auto it = selected.rbegin(); it != selected.rend(); ++it) delete_item(*it);
            return true;
        }
        case 40012: {  // split the selected items at the edit or play cursor
            const double at = split_position(proj);
            const std::vector<Item*> selected = selection_of(proj);
            for (Item* item : selected) split_item(item, at);
            return true;
        }
        case 40421:  // select exactly the items of the selected tracks
            for (Item* item : order_of(proj)) select_item(item, item->track->selected);
            return true;
        case 40296:  // select all tracks
            for (Track* tr : proj->tracks) select_track(tr, true);
            return true;
        case 40297:  // unselect all tracks, the master too
            for (Track* tr : proj->tracks) select_track(tr, false);
            select_track(proj->master, false);
            return true;
        case 40001: {  // a new track after the last selected one (else last), then the only one selected
            int at = int(proj->tracks.size());
            for (int i = 0; i < int(proj->tracks.size()); ++i) {
                if (proj->tracks[static_cast<size_t>(i)]->selected) at = i + 1;
            }
            select_only_track(insert_track(proj, at));
            return true;
        }
        case 40698:  // copy the selected items
            copy_items(proj);
            return true;
        case 42398:
        case 40058:  // paste the copied items at the edit cursor
            paste_items(proj);
            return true;
        case 41173: {  // the edit cursor to the start of the selected items
            const std::vector<Item*>& selected = selection_of(proj);
            if (selected.empty()) return true;
            double start = selected.front()->p[I_POSITION];
            for (const Item* item : selected) start = std::min(start, item->p[I_POSITION]);
            proj->cursor = start;
            return true;
        }
        case 40318:
        case 40319:  // the edit cursor left, right to the nearest item edge
            cursor_to_edge(proj, command == 40319);
            return true;
        case 40717: {  // select exactly the items that overlap the time selection, on every track
            const double from = proj->time_sel[0], to = proj->time_sel[1];
            if (!(to > from)) return true;  // no time selection: nothing changes
            for (Item* item : order_of(proj)) {
                const double start = item->p[I_POSITION];
                select_item(item, start < to && start + item->p[I_LENGTH] > from);
            }
            return true;
        }
        case 40757: {  // split the selected items at the edit cursor; the selection stays as it was
            const std::vector<Item*> selected = selection_of(proj);
            for (Item* item : selected) {
                if (Item* right = split_item(item, proj->cursor)) select_item(right, false);
            }
            return true;
        }
        case 40032: {  // the selected items into a new group
            const std::vector<Item*>& selected = selection_of(proj);
            if (selected.size() < 2) return true;
            double group = 0.0;
            for (const Item* item : order_of(proj)) group = std::max(group, item->p[I_GROUPID]);
            for (Item* item : selected) item->p[I_GROUPID] = group + 1.0;
            return true;
        }
        case 40285: {  // the track after the first selected one (none: the first) becomes the only one selected
            if (proj->tracks.empty()) return true;
            size_t next = 0;
            for (size_t i = 0; i < proj->tracks.size(); ++i) {
                if (proj->tracks[i]->selected) {
                    next = std::min(i + 1, proj->tracks.size() - 1);
                    break;
                }
            }
            select_only_track(proj->tracks[next]);
            return true;
        }
        case 40142: {  // an empty item over the time selection on the first selected track
            const double from = proj->time_sel[0], to = proj->time_sel[1];
            Track* track = nullptr;
            for (Track* tr : proj->tracks) {
                if (tr->selected && track == nullptr) track = tr;
            }
            if (!(to > from) || track == nullptr) return true;
            Item* item = add_item(track);
            item->p[I_POSITION] = from;
            item->p[I_LENGTH] = to - from;
            select_all(proj, false);
            select_item(item, true);
            return true;
        }
        case 40309:
        case 40310:
        case 40311:  // ripple editing off, per track, all tracks: one of the three is on
            for (int mode : {40309, 40310, 40311}) clipboard().toggles[mode] = mode == command;
            return true;
        case 41117:  // trim content behind items: on, off
            clipboard().toggles[41117] = !clipboard().toggles[41117];
            return true;
        case 40129: {  // delete the active take of each selected item; an item left with none goes
            const std::vector<Item*> selected = selection_of(proj);
            for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
                Item* item = *it;
                if (Take* take = active_take(item)) remove_take(take);
                if (item->takes.empty()) delete_item(item);
            }
            return true;
        }
        case 40131:  // crop each selected item to its active take
            for (Item* item : selection_of(proj)) {
                const Take* active = active_take(item);
                if (active == nullptr) continue;
                std::vector<Take*> others;
                for (Take* take : item->takes) {
                    if (take != active) others.push_back(take);
                }
                for (Take* take : others) remove_take(take);
            }
            return true;
        case 40005: {  // remove the selected tracks
            std::vector<Track*> selected;
            for (Track* tr : proj->tracks) {
                if (tr->selected) selected.push_back(tr);
            }
            for (Track* tr : selected) remove_track(tr);
            return true;
        }
        default:
            return false;
    }
}

bool models_action(int command) {
    static const int modelled[] = {40001, 40005, 40006, 40012, 40032, 40058, 40129, 40131, 40142, 40182,
                                   40285, 40289, 40296, 40297, 40309, 40310, 40311, 40318, 40319, 40421,
                                   40514, 40698, 40717, 40757, 40914, 41117, 41173, 42398};
    return std::find(std::begin(modelled), std::end(modelled), command) != std::end(modelled);
}

int action_toggle_state(int command) {
    const auto& toggles = clipboard().toggles;
    switch (command) {
        case 40309: {  // ripple off is on until another mode is chosen
            const auto found = toggles.find(40309);
            return found == toggles.end() || found->second ? 1 : 0;
        }
        case 40310:
        case 40311:
        case 41117: {
            const auto found = toggles.find(command);
            return found != toggles.end() && found->second ? 1 : 0;
        }
        default:
            return -1;
    }
}

// An undo point is made when the outermost block ends; a state change
// reported inside an open block is part of that block's point.
void undo_begin() {
    ++world().undo_depth;
}

void undo_end(const char* description, int flags) {
    World& w = world();
    if (w.undo_depth == 0) return;  // an end without a begin
    if (--w.undo_depth == 0) w.undo_points.emplace_back(description != nullptr ? description : "", flags);
}

void undo_point(const char* description, int flags) {
    World& w = world();
    if (w.undo_depth == 0) w.undo_points.emplace_back(description != nullptr ? description : "", flags);
}

}  // namespace ko_sim
