// The model's rules for edits made in one step: splitting an item, the
// main-section actions item scripts run, and undo points.
#include <algorithm>
#include <vector>

#include "sim/model.h"

namespace ko_sim {

namespace {

// Where 40012 splits: the play position while playing, else the edit cursor.
double split_position(Project* proj) {
    const World& w = world();
    return (w.play_state & 1) && proj == w.active ? w.play_position : proj->cursor;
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
        case 40296:
        case 40297:  // select, unselect all tracks
            for (Track* tr : proj->tracks) select_track(tr, command == 40296);
            return true;
        case 40001: {  // a new track after the last selected one (else last), then the only one selected
            int at = int(proj->tracks.size());
            for (int i = 0; i < int(proj->tracks.size()); ++i) {
                if (proj->tracks[static_cast<size_t>(i)]->selected) at = i + 1;
            }
            select_only_track(insert_track(proj, at));
            return true;
        }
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
