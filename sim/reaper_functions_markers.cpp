// REAPER's functions for positions scripts name besides items: project
// markers and regions, the arrange view and the mouse.
//
// A tab's markers and regions are one list in REAPER's enumeration order, by
// position. Each has a number, the index REAPER displays and scripts pass to
// DeleteProjectMarker, SetProjectMarker and GoToMarker; markers and regions
// number apart. The enumeration index (EnumProjectMarkers,
// DeleteProjectMarkerByIndex, GetLastMarkerAndCurRegion) is the place in the
// list, and moves as markers come and go.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/function_entry.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

struct Marker {
    bool region = false;
    double pos = 0.0;
    double end = 0.0;  // a region's end; 0 for a marker
    std::string name;
    int number = 0;
    int color = 0;  // 0: the default colour, else ColorToNative(r,g,b)|0x1000000
};

// What the arrange view shows: a range of time across a fixed screen width.
constexpr int k_view_width = 1000;  // pixels
struct View {
    double start = 0.0;
    double end = 10.0;
};

struct Tab {
    std::vector<Marker> markers;  // in enumeration order
    View view;
    // the region render matrix: the tracks each region renders, by the
    // region's number, in the order they were added
    std::map<int, std::vector<const Track*>> render;
};

struct State {
    std::unordered_map<const Project*, Tab> tabs;
    int mouse_x = 0;
    int mouse_y = 0;
};

void drop_tab(Project* proj);
void drop_track(const void* object);

State& state() {
    return kept_beside_model<State>([] {
        on_close_project(drop_tab);
        on_destroy(drop_track);
    });
}

void drop_tab(Project* proj) {
    state().tabs.erase(proj);
}

// A track that goes leaves every region's render list.
void drop_track(const void* object) {
    for (auto& [project, tab] : state().tabs) {
        for (auto& [region, tracks] : tab.render)
            tracks.erase(std::remove(tracks.begin(), tracks.end(), object), tracks.end());
    }
}

// A region that goes takes its render list with it.
void erase_marker(Tab& tab, std::size_t index) {
    const Marker& m = tab.markers[index];
    if (m.region) tab.render.erase(m.number);
    tab.markers.erase(tab.markers.begin() + long(index));
}

// The tab's own state, or null for a dead project pointer.
Tab* tab_of(ReaProject* proj) {
    Project* p = project_of(proj);
    return p == nullptr ? nullptr : &state().tabs[p];
}

// By position; at one position markers before regions, then by number.
void sort_markers(Tab& tab) {
    std::stable_sort(tab.markers.begin(), tab.markers.end(), [](const Marker& a, const Marker& b) {
        if (a.pos != b.pos) return a.pos < b.pos;
        if (a.region != b.region) return !a.region;
        return a.number < b.number;
    });
}

bool number_taken(const Tab& tab, bool region, int number) {
    return std::any_of(tab.markers.begin(), tab.markers.end(),
                       [&](const Marker& m) { return m.region == region && m.number == number; });
}

// The lowest number from 1 up that no marker (or region) holds.
int free_number(const Tab& tab, bool region) {
    int number = 1;
    while (number_taken(tab, region, number)) ++number;
    return number;
}

// The first marker (or region) in enumeration order holding that number.
Marker* by_number(Tab& tab, bool region, int number) {
    for (Marker& m : tab.markers) {
        if (m.region == region && m.number == number) return &m;
    }
    return nullptr;
}

// Position and end as kept: a region's ends in order, a marker's end 0.
bool place(Marker& m, double pos, double end) {
    if (!std::isfinite(pos) || (m.region && !std::isfinite(end))) return false;
    m.pos = m.region ? std::min(pos, end) : pos;
    m.end = m.region ? std::max(pos, end) : 0.0;
    return true;
}

bool has_text(const char* text) {
    return text != nullptr && *text != '\0';
}

double pixels_per_second(const View& view) {
    return double(k_view_width) / (view.end - view.start);
}

}  // namespace

// ---------------------------------------------------------------- markers and regions

int AddProjectMarker2(ReaProject* proj, bool isrgn, double pos, double rgnend, const char* name, int wantidx,
                      int color) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr) return -1;
    Marker m;
    m.region = isrgn;
    if (!place(m, pos, rgnend)) return -1;
    m.name = name != nullptr ? name : "";
    m.color = color;
    // a marker may share its number; a region takes a free one
    const bool wanted = wantidx >= 0 && !(isrgn && number_taken(*tab, true, wantidx));
    m.number = wanted ? wantidx : free_number(*tab, isrgn);
    const int number = m.number;
    tab->markers.push_back(std::move(m));
    sort_markers(*tab);
    return number;
}

int AddProjectMarker(ReaProject* proj, bool isrgn, double pos, double rgnend, const char* name, int wantidx) {
    return AddProjectMarker2(proj, isrgn, pos, rgnend, name, wantidx, 0);
}

int CountProjectMarkers(ReaProject* proj, int* num_markersOut, int* num_regionsOut) {
    const Tab* tab = tab_of(proj);
    int regions = 0, markers = 0;
    if (tab != nullptr) {
        for (const Marker& m : tab->markers) ++(m.region ? regions : markers);
    }
    if (num_markersOut != nullptr) *num_markersOut = markers;
    if (num_regionsOut != nullptr) *num_regionsOut = regions;
    return markers + regions;
}

int EnumProjectMarkers3(ReaProject* proj, int idx, bool* isrgnOut, double* posOut, double* rgnendOut,
                        const char** nameOut, int* markrgnindexnumberOut, int* colorOut) {
    const Tab* tab = tab_of(proj);
    if (tab == nullptr || idx < 0 || idx >= int(tab->markers.size())) return 0;
    const Marker& m = tab->markers[static_cast<size_t>(idx)];
    if (isrgnOut != nullptr) *isrgnOut = m.region;
    if (posOut != nullptr) *posOut = m.pos;
    if (rgnendOut != nullptr) *rgnendOut = m.end;
    if (nameOut != nullptr) *nameOut = m.name.c_str();
    if (markrgnindexnumberOut != nullptr) *markrgnindexnumberOut = m.number;
    if (colorOut != nullptr) *colorOut = m.color;
    return idx + 1;
}

int EnumProjectMarkers2(ReaProject* proj, int idx, bool* isrgnOut, double* posOut, double* rgnendOut,
                        const char** nameOut, int* markrgnindexnumberOut) {
    return EnumProjectMarkers3(proj, idx, isrgnOut, posOut, rgnendOut, nameOut, markrgnindexnumberOut, nullptr);
}

int EnumProjectMarkers(int idx, bool* isrgnOut, double* posOut, double* rgnendOut, const char** nameOut,
                       int* markrgnindexnumberOut) {
    return EnumProjectMarkers3(nullptr, idx, isrgnOut, posOut, rgnendOut, nameOut, markrgnindexnumberOut, nullptr);
}

bool DeleteProjectMarkerByIndex(ReaProject* proj, int markrgnidx) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr || markrgnidx < 0 || markrgnidx >= int(tab->markers.size())) return false;
    erase_marker(*tab, std::size_t(markrgnidx));
    return true;
}

bool DeleteProjectMarker(ReaProject* proj, int markrgnindexnumber, bool isrgn) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr) return false;
    const Marker* m = by_number(*tab, isrgn, markrgnindexnumber);
    if (m == nullptr) return false;
    erase_marker(*tab, std::size_t(m - tab->markers.data()));
    return true;
}

// flags&1 clears the name; otherwise an empty name keeps it. A colour of 0
// keeps the colour.
bool SetProjectMarker4(ReaProject* proj, int markrgnindexnumber, bool isrgn, double pos, double rgnend,
                       const char* name, int color, int flags) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr) return false;
    Marker* m = by_number(*tab, isrgn, markrgnindexnumber);
    if (m == nullptr) return false;
    Marker changed = *m;
    if (!place(changed, pos, rgnend)) return false;
    if (flags & 1) {
        changed.name.clear();
    } else if (has_text(name)) {
        changed.name = name;
    }
    if (color != 0) changed.color = color;
    *m = std::move(changed);
    sort_markers(*tab);
    return true;
}

bool SetProjectMarker3(ReaProject* proj, int markrgnindexnumber, bool isrgn, double pos, double rgnend,
                       const char* name, int color) {
    return SetProjectMarker4(proj, markrgnindexnumber, isrgn, pos, rgnend, name, color, 0);
}

bool SetProjectMarker2(ReaProject* proj, int markrgnindexnumber, bool isrgn, double pos, double rgnend,
                       const char* name) {
    return SetProjectMarker4(proj, markrgnindexnumber, isrgn, pos, rgnend, name, 0, 0);
}

bool SetProjectMarker(int markrgnindexnumber, bool isrgn, double pos, double rgnend, const char* name) {
    return SetProjectMarker4(nullptr, markrgnindexnumber, isrgn, pos, rgnend, name, 0, 0);
}

void GetLastMarkerAndCurRegion(ReaProject* proj, double time, int* markeridxOut, int* regionidxOut) {
    const Tab* tab = tab_of(proj);
    int marker = -1, region = -1;
    if (tab != nullptr && !std::isnan(time)) {
        for (size_t i = 0; i < tab->markers.size(); ++i) {
            const Marker& m = tab->markers[i];
            if (m.pos > time) break;
            if (!m.region) {
                marker = int(i);
            } else if (time < m.end) {
                region = int(i);
            }
        }
    }
    if (markeridxOut != nullptr) *markeridxOut = marker;
    if (regionidxOut != nullptr) *regionidxOut = region;
}

namespace {

// The marker (or region) a script names for GoToMarker and GoToRegion: the
// n-th from 1 on the timeline, or the one numbered n.
const Marker* named(const Tab& tab, bool region, int n, bool timeline_order) {
    int seen = 0;
    for (const Marker& m : tab.markers) {
        if (m.region != region) continue;
        if (timeline_order ? ++seen == n : m.number == n) return &m;
    }
    return nullptr;
}

void go_to(ReaProject* proj, bool region, int n, bool timeline_order) {
    const Tab* tab = tab_of(proj);
    if (tab == nullptr) return;
    if (const Marker* m = named(*tab, region, n, timeline_order)) SetEditCurPos2(proj, m->pos, true, true);
}

}  // namespace

void GoToMarker(ReaProject* proj, int marker_index, bool use_timeline_order) {
    go_to(proj, false, marker_index, use_timeline_order);
}

void GoToRegion(ReaProject* proj, int region_index, bool use_timeline_order) {
    go_to(proj, true, region_index, use_timeline_order);
}

// ---------------------------------------------------------------- the arrange view

void GetSet_ArrangeView2(ReaProject* proj, bool isSet, int screen_x_start, int screen_x_end, double* start_timeInOut,
                         double* end_timeInOut) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr || start_timeInOut == nullptr || end_timeInOut == nullptr) return;
    View& view = tab->view;
    const bool whole = screen_x_start == 0 && screen_x_end == 0;
    if (!isSet) {
        const double pps = pixels_per_second(view);
        *start_timeInOut = whole ? view.start : view.start + screen_x_start / pps;
        *end_timeInOut = whole ? view.end : view.start + screen_x_end / pps;
        return;
    }
    const double start = *start_timeInOut, end = *end_timeInOut;
    if (!std::isfinite(start) || !std::isfinite(end) || end <= start) return;
    if (whole) {
        view = {start, end};
        return;
    }
    if (screen_x_end <= screen_x_start) return;
    // the times given stand at those pixels; the view spans the whole width
    const double pps = double(screen_x_end - screen_x_start) / (end - start);
    view.start = start - screen_x_start / pps;
    view.end = view.start + k_view_width / pps;
}

double GetHZoomLevel() {
    const Tab* tab = tab_of(nullptr);
    return tab == nullptr ? 0.0 : pixels_per_second(tab->view);
}

// ---------------------------------------------------------------- the mouse

void GetMousePosition(int* xOut, int* yOut) {
    if (xOut != nullptr) *xOut = state().mouse_x;
    if (yOut != nullptr) *yOut = state().mouse_y;
}

void set_mouse_position(int x, int y) {
    state().mouse_x = x;
    state().mouse_y = y;
}

// The time under the mouse, for the arrange view's left edge at screen x 0;
// not before the project's start.
double time_at_mouse(Project* proj) {
    Tab* tab = tab_of(handle<ReaProject>(proj));
    if (tab == nullptr) return 0.0;
    return std::max(0.0, tab->view.start + state().mouse_x / pixels_per_second(tab->view));
}

// ---------------------------------------------------------------- take markers

namespace {
struct TakeMarker {
    double srcpos = 0.0;  // in the source's time
    std::string name;
    int color = 0;
};
// Each take's markers, by source position; they go with the take.
std::map<const void*, std::vector<TakeMarker>>& take_markers() {
    return kept_beside_model<std::map<const void*, std::vector<TakeMarker>>>(
        [] { on_destroy([](const void* object) { take_markers().erase(object); }); });
}
std::vector<TakeMarker>* markers_of(MediaItem_Take* take) {
    const Take* tk = take_of(take);
    return tk == nullptr ? nullptr : &take_markers()[tk];
}
}  // namespace

int GetNumTakeMarkers(MediaItem_Take* take) {
    const auto* markers = markers_of(take);
    return markers == nullptr ? 0 : int(markers->size());
}

double GetTakeMarker(MediaItem_Take* take, int idx, char* nameOut, int nameOut_sz, int* colorOutOptional) {
    copy_out(nameOut, nameOut_sz, "");
    const auto* markers = markers_of(take);
    if (markers == nullptr || idx < 0 || idx >= int(markers->size())) return -1.0;
    const TakeMarker& m = (*markers)[std::size_t(idx)];
    copy_out(nameOut, nameOut_sz, m.name.c_str());
    if (colorOutOptional != nullptr) *colorOutOptional = m.color;
    return m.srcpos;
}

int SetTakeMarker(MediaItem_Take* take, int idx, const char* nameIn, double* srcposInOptional, int* colorInOptional) {
    auto* markers = markers_of(take);
    if (markers == nullptr || idx >= int(markers->size())) return -1;
    if (srcposInOptional != nullptr && !std::isfinite(*srcposInOptional)) return -1;
    if (idx < 0 && srcposInOptional == nullptr) return -1;  // a new marker needs its place
    TakeMarker m = idx < 0 ? TakeMarker{} : (*markers)[std::size_t(idx)];
    if (idx >= 0) markers->erase(markers->begin() + idx);
    if (nameIn != nullptr) m.name = nameIn;
    if (srcposInOptional != nullptr) m.srcpos = *srcposInOptional;
    if (colorInOptional != nullptr) m.color = *colorInOptional;
    const auto at = std::upper_bound(markers->begin(), markers->end(), m.srcpos,
                                     [](double pos, const TakeMarker& other) { return pos < other.srcpos; });
    const auto placed = markers->insert(at, std::move(m));
    return int(placed - markers->begin());
}

bool DeleteTakeMarker(MediaItem_Take* take, int idx) {
    auto* markers = markers_of(take);
    if (markers == nullptr || idx < 0 || idx >= int(markers->size())) return false;
    markers->erase(markers->begin() + idx);
    return true;
}

// ---------------------------------------------------------------- the region render matrix

void SetRegionRenderMatrix(ReaProject* proj, int regionindex, MediaTrack* track, int addorremove) {
    Tab* tab = tab_of(proj);
    Track* tr = track_of(track);
    if (tab == nullptr || tr == nullptr || tr->project != project_of(proj)) return;
    if (by_number(*tab, true, regionindex) == nullptr) return;
    auto& tracks = tab->render[regionindex];
    const auto found = std::find(tracks.begin(), tracks.end(), tr);
    if (addorremove > 0 && found == tracks.end()) tracks.push_back(tr);
    if (addorremove < 0 && found != tracks.end()) tracks.erase(found);
}

MediaTrack* EnumRegionRenderMatrix(ReaProject* proj, int regionindex, int rendertrack) {
    Tab* tab = tab_of(proj);
    if (tab == nullptr || rendertrack < 0) return nullptr;
    const auto found = tab->render.find(regionindex);
    if (found == tab->render.end() || rendertrack >= int(found->second.size())) return nullptr;
    return handle<MediaTrack>(const_cast<Track*>(found->second[std::size_t(rendertrack)]));
}

std::vector<Entry> marker_functions() {
    return {
        SIM_FN_NOTE(GetNumTakeMarkers, "take",
                    "a take's markers; they go with the take (a split or copy takes none along)"),
        SIM_FN_NOTE(GetTakeMarker, "take,idx,nameOut,nameOut_sz,colorOutOptional",
                    "the marker's place in the source's time, -1 for none; markers by that place"),
        SIM_FN_NOTE(SetTakeMarker, "take,idx,nameIn,srcposInOptional,colorInOptional",
                    "idx < 0 adds one (its srcpos given, else -1), else changes what is given; answers its index "
                    "in the order by place"),
        SIM_FN_NOTE(DeleteTakeMarker, "take,idx", "false for no such marker"),
        SIM_FN_NOTE(SetRegionRenderMatrix, "proj,regionindex,track,addorremove",
                    "regionindex is the region's number; a track of that tab (the master for the master mix) is "
                    "added (addorremove > 0) once, or removed (< 0); a region or track that goes leaves it"),
        SIM_FN_NOTE(EnumRegionRenderMatrix, "proj,regionindex,rendertrack",
                    "the tracks in the order they were added; null past the last"),
        SIM_FN_NOTE(AddProjectMarker, "proj,isrgn,pos,rgnend,name,wantidx",
                    "Numbers count from 1 for markers and regions apart; wantidx -1 takes the lowest number "
                    "free, as does a region's wantidx already in use (a marker may share one). A region's ends "
                    "are kept in order; -1 for a position that is not finite."),
        SIM_FN_NOTE(AddProjectMarker2, "proj,isrgn,pos,rgnend,name,wantidx,color",
                    "As AddProjectMarker; color 0 is the default colour."),
        SIM_FN(CountProjectMarkers, "proj,num_markersOut,num_regionsOut"),
        SIM_FN_NOTE(EnumProjectMarkers, "idx,isrgnOut,posOut,rgnendOut,nameOut,markrgnindexnumberOut",
                    "By position; at one position markers before regions, then by number. A marker's rgnend is "
                    "0. Answers idx+1, 0 past the end."),
        SIM_FN(EnumProjectMarkers2, "proj,idx,isrgnOut,posOut,rgnendOut,nameOut,markrgnindexnumberOut"),
        SIM_FN(EnumProjectMarkers3, "proj,idx,isrgnOut,posOut,rgnendOut,nameOut,markrgnindexnumberOut,colorOut"),
        SIM_FN(DeleteProjectMarker, "proj,markrgnindexnumber,isrgn"),
        SIM_FN(DeleteProjectMarkerByIndex, "proj,markrgnidx"),
        SIM_FN_NOTE(SetProjectMarker, "markrgnindexnumber,isrgn,pos,rgnend,name",
                    "Where markers share a number, the first in enumeration order. An empty name keeps the name."),
        SIM_FN(SetProjectMarker2, "proj,markrgnindexnumber,isrgn,pos,rgnend,name"),
        SIM_FN(SetProjectMarker3, "proj,markrgnindexnumber,isrgn,pos,rgnend,name,color"),
        SIM_FN(SetProjectMarker4, "proj,markrgnindexnumber,isrgn,pos,rgnend,name,color,flags"),
        SIM_FN_NOTE(GetLastMarkerAndCurRegion, "proj,time,markeridxOut,regionidxOut",
                    "A region holds time from its start up to, not including, its end; of overlapping regions, "
                    "the last in enumeration order."),
        SIM_FN(GoToMarker, "proj,marker_index,use_timeline_order"),
        SIM_FN_NOTE(GoToRegion, "proj,region_index,use_timeline_order",
                    "Moves the edit cursor to the region's start at once, and the play position while playing; "
                    "the host does not wait for the current region to end."),
        SIM_FN_NOTE(GetSet_ArrangeView2, "proj,isSet,screen_x_start,screen_x_end,start_timeInOut,end_timeInOut",
                    "The arrange view is 1000 pixels wide, screen_x counted from its left edge; a new tab shows "
                    "0 to 10 seconds. Setting an empty or reversed range changes nothing."),
        SIM_FN_NOTE(GetHZoomLevel, "",
                    "The active tab's view width in pixels (1000) over the seconds it shows: 100 in a new tab."),
        SIM_FN_NOTE(GetMousePosition, "xOut,yOut", "What sim.set_mouse_position set; 0, 0 until then."),
    };
}

}  // namespace ko_sim
