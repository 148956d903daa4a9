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

#include "sim/chunk_text.h"
#include "sim/function_entry.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

using namespace chunk;

// ---------------------------------------------------------------- what is kept

// Lines of a chunk the model does not hold, each with the modelled line it
// followed ("" for the start of its part).
struct Kept {
    std::vector<std::pair<std::string, Node>> lines;
    const void* source = nullptr;    // a take's source when its block was set
    std::vector<Node> source_lines;  // that block's lines besides FILE
};

std::unordered_map<const void*, Kept>& kept() {
    static std::unordered_map<const void*, Kept> all;
    return all;
}

const Kept* kept_of(const void* object) {
    const auto found = kept().find(object);
    return found == kept().end() ? nullptr : &found->second;
}

const bool g_hooks_registered = [] {
    on_destroy([](const void* object) { kept().erase(object); });
    on_clear_world([] { kept().clear(); });
    on_close_project([](Project*) {});  // its objects go one by one, and with them what is kept
    return true;
}();

// Writes a part's modelled lines, each followed by what was kept after it;
// kept lines whose line is no longer written close the part.
class PartWriter {
public:
    PartWriter(std::string& out, int depth, const Kept* k) : out_(out), depth_(depth), k_(k) {
        if (k_ != nullptr) used_.assign(k_->lines.size(), false);
        after("");
    }
    void line(const char* key, const std::string& text) {
        out_.append(size_t(depth_) * 2, ' ');
        out_ += text;
        out_ += '\n';
        after(key);
    }
    void block(const char* key, const Node& node) {
        emit(out_, node, depth_);
        after(key);
    }
    void finish() {
        if (k_ == nullptr) return;
        for (size_t i = 0; i < k_->lines.size(); ++i) {
            if (!used_[i]) emit(out_, k_->lines[i].second, depth_);
        }
    }

private:
    void after(const char* key) {
        if (k_ == nullptr) return;
        for (size_t i = 0; i < k_->lines.size(); ++i) {
            if (!used_[i] && k_->lines[i].first == key) {
                emit(out_, k_->lines[i].second, depth_);
                used_[i] = true;
            }
        }
    }
    std::string& out_;
    int depth_;
    const Kept* k_;
    std::vector<bool> used_;
};

// ---------------------------------------------------------------- items: writing

std::string guid_of(Owner owner, void* object) {
    std::string guid;
    read_text(owner, object, "GUID", guid);
    return guid;
}

std::string fade_line(const char* key, const Item* item, int shape, int len, int auto_len, int dir) {
    const double a = item->p[auto_len];
    return std::string(key) + " " + whole(item->p[shape]) + " " + num(item->p[len]) + " " + num(a < 0 ? 0.0 : a) + " " +
           whole(item->p[shape]) + " 0 " + num(item->p[dir]) + " 0";
}

// The modelled lines of an item and of a take, by key, as the host writes them now.
std::string item_line(const Item* item, const std::string& key) {
    if (key == "POSITION") return "POSITION " + num(item->p[I_POSITION]);
    if (key == "SNAPOFFS") return "SNAPOFFS " + num(item->p[I_SNAPOFFSET]);
    if (key == "LENGTH") return "LENGTH " + num(item->p[I_LENGTH]);
    if (key == "LOOP") return "LOOP " + whole(item->p[I_LOOPSRC]);
    if (key == "ALLTAKES") return "ALLTAKES " + whole(item->p[I_ALLTAKESPLAY]);
    if (key == "FADEIN") return fade_line("FADEIN", item, I_FADEINSHAPE, I_FADEINLEN, I_FADEINLEN_AUTO, I_FADEINDIR);
    if (key == "FADEOUT")
        return fade_line("FADEOUT", item, I_FADEOUTSHAPE, I_FADEOUTLEN, I_FADEOUTLEN_AUTO, I_FADEOUTDIR);
    if (key == "MUTE") return "MUTE " + whole(item->p[I_MUTE]) + " " + whole(item->p[I_MUTE_SOLO]);
    if (key == "SEL") return std::string("SEL ") + (item->selected ? "1" : "0");
    return {};
}

std::string take_line(const Take* take, const std::string& key) {
    const Item* item = take->item;
    if (key == "VOLPAN")
        return "VOLPAN " + num(item->p[I_VOL]) + " " + num(take->p[T_PAN]) + " " + num(take->p[T_VOL]) + " " +
               num(take->p[T_PANLAW]);
    if (key == "SOFFS") return "SOFFS " + num(take->p[T_STARTOFFS]);
    if (key == "PLAYRATE")
        return "PLAYRATE " + num(take->p[T_PLAYRATE]) + " " + whole(take->p[T_PPITCH]) + " " + num(take->p[T_PITCH]) +
               " " + whole(take->p[T_PITCHMODE]) + " 0 0.0025";
    if (key == "CHANMODE") return "CHANMODE " + whole(take->p[T_CHANMODE]);
    return {};
}

const char* const k_item_keys[] = {"POSITION", "SNAPOFFS", "LENGTH", "LOOP", "ALLTAKES",
                                   "FADEIN",   "FADEOUT",  "MUTE",   "SEL"};
const char* const k_take_values[] = {"VOLPAN", "SOFFS", "PLAYRATE", "CHANMODE"};

void write_take(std::string& out, int depth, Item* item, Take* take, size_t index) {
    PartWriter w(out, depth, kept_of(take));
    if (index > 0) w.line("TAKE", item->active == int(index) ? "TAKE SEL" : "TAKE");
    w.line("NAME", "NAME " + quoted(take->name));
    for (const char* key : k_take_values) w.line(key, take_line(take, key));
    w.line("GUID", "GUID " + guid_of(Owner::TAKE, take));
    if (take->source != nullptr) {
        Node source;
        const char* type = take->source->GetType();
        source.block = true;
        source.line = std::string("<SOURCE ") + (type != nullptr && *type != '\0' ? type : "EMPTY");
        const char* file = take->source->GetFileName();
        if (file != nullptr && *file != '\0') {
            Node f;
            f.line = "FILE " + quoted(file);
            source.children.push_back(f);
        }
        const Kept* k = kept_of(take);
        if (k != nullptr && k->source == take->source) {
            source.children.insert(source.children.end(), k->source_lines.begin(), k->source_lines.end());
        }
        w.block("SOURCE", source);
    }
    w.finish();
}

void write_item(std::string& out, int depth, Item* item) {
    out.append(size_t(depth) * 2, ' ');
    out += "<ITEM\n";
    {
        PartWriter w(out, depth + 1, kept_of(item));
        for (const char* key : k_item_keys) w.line(key, item_line(item, key));
        w.line("IGUID", "IGUID " + guid_of(Owner::ITEM, item));
        std::string notes;
        read_text(Owner::ITEM, item, "P_NOTES", notes);
        if (!notes.empty()) {
            Node block;
            block.block = true;
            block.line = "<NOTES";
            size_t at = 0;
            while (at <= notes.size()) {
                size_t end = notes.find('\n', at);
                if (end == std::string::npos) end = notes.size();
                std::string text = notes.substr(at, end - at);
                if (!text.empty() && text.back() == '\r') text.pop_back();
                Node line;
                line.line = "|" + text;
                block.children.push_back(line);
                at = end + 1;
            }
            w.block("NOTES", block);
        }
        w.finish();
    }
    for (size_t i = 0; i < item->takes.size(); ++i) write_take(out, depth + 1, item, item->takes[i], i);
    out.append(size_t(depth) * 2, ' ');
    out += ">\n";
}

// ---------------------------------------------------------------- items: reading

// A value to store in an item (take < 0) or a take, by parameter index.
struct Set {
    int take;
    int index;
    double value;
};

struct TakePlan {
    std::string name;
    bool has_name = false;
    std::string guid;
    std::string file;  // a source file other than the take's, or empty
    bool has_source_block = false;
    std::vector<Node> source_lines;
    Kept kept;
};

struct ItemPlan {
    std::vector<Set> sets;
    bool has_sel = false;
    bool sel = false;
    std::string guid;
    bool has_notes = false;
    std::string notes;
    int active = 0;
    Kept kept;
    std::vector<TakePlan> takes;
};

// What the model holds now for the item a chunk is read against: the item
// itself, or what a new one would hold (null).
struct Base {
    Item* item = nullptr;
    double item_p(int i) const { return item != nullptr ? item->p[i] : k_item_initial.p[i]; }
    Take* take(size_t i) const { return item != nullptr && i < item->takes.size() ? item->takes[i] : nullptr; }
};

// Field `at` of a line as a number for a parameter; a field whose text is
// what the host writes now for the current value is left out.
bool field(const Node& node, size_t at, const std::string& now, ItemPlan& plan, int take, int index) {
    if (at >= node.words.size()) return true;
    const std::string& word = node.words[at];
    double v = 0;
    if (!to_number(word, v)) return false;
    const std::vector<std::string> current = split_words(now);
    if (at < current.size() && current[at] == word) return true;
    plan.sets.push_back({take, index, v});
    return true;
}

// The host's line for a key now, for the item or take it is read against.
std::string now_item(const Base& base, const std::string& key) {
    if (base.item != nullptr) return item_line(base.item, key);
    Item fresh;
    double p[ITEM_PARAM_COUNT];
    std::copy(std::begin(k_item_initial.p), std::end(k_item_initial.p), p);
    fresh.p = p;
    return item_line(&fresh, key);
}

std::string now_take(const Base& base, size_t i, const std::string& key) {
    Take* t = base.take(i);
    if (t != nullptr) return take_line(t, key);
    Item fresh;
    double ip[ITEM_PARAM_COUNT];
    std::copy(std::begin(k_item_initial.p), std::end(k_item_initial.p), ip);
    fresh.p = base.item != nullptr ? base.item->p : ip;
    Take take;
    double tp[TAKE_PARAM_COUNT];
    std::copy(std::begin(k_take_initial.p), std::end(k_take_initial.p), tp);
    take.p = tp;
    take.item = &fresh;
    return take_line(&take, key);
}

bool is_take_key(const std::string& w) {
    return w == "NAME" || w == "VOLPAN" || w == "SOFFS" || w == "PLAYRATE" || w == "CHANMODE" || w == "GUID";
}

bool read_item_line(const Node& n, const Base& base, ItemPlan& plan, const std::string& key) {
    const int t = -1;
    if (key == "POSITION") return field(n, 1, now_item(base, key), plan, t, I_POSITION);
    if (key == "SNAPOFFS") return field(n, 1, now_item(base, key), plan, t, I_SNAPOFFSET);
    if (key == "LENGTH") return field(n, 1, now_item(base, key), plan, t, I_LENGTH);
    if (key == "LOOP") return field(n, 1, now_item(base, key), plan, t, I_LOOPSRC);
    if (key == "ALLTAKES") return field(n, 1, now_item(base, key), plan, t, I_ALLTAKESPLAY);
    if (key == "MUTE")
        return field(n, 1, now_item(base, key), plan, t, I_MUTE) &&
               field(n, 2, now_item(base, key), plan, t, I_MUTE_SOLO);
    const bool in = key == "FADEIN";
    if (in || key == "FADEOUT") {
        const std::string now = now_item(base, key);
        if (n.words.size() > 3) {
            double a = 0;
            if (!to_number(n.words[3], a)) return false;
            const std::vector<std::string> current = split_words(now);
            if (current[3] != n.words[3])
                plan.sets.push_back({t, in ? I_FADEINLEN_AUTO : I_FADEOUTLEN_AUTO, a > 0 ? a : -1});
        }
        return field(n, 1, now, plan, t, in ? I_FADEINSHAPE : I_FADEOUTSHAPE) &&
               field(n, 2, now, plan, t, in ? I_FADEINLEN : I_FADEOUTLEN) &&
               field(n, 6, now, plan, t, in ? I_FADEINDIR : I_FADEOUTDIR);
    }
    if (key == "SEL") {
        double v = 0;
        if (n.words.size() > 1 && !to_number(n.words[1], v)) return false;
        plan.has_sel = n.words.size() > 1;
        plan.sel = v != 0;
        return true;
    }
    return true;
}

bool read_take_line(const Node& n, const Base& base, ItemPlan& plan, size_t i, const std::string& key) {
    const int t = int(i);
    TakePlan& tp = plan.takes[i];
    if (key == "NAME") {
        tp.has_name = true;
        tp.name = n.words.size() > 1 ? n.words[1] : std::string();
        return true;
    }
    if (key == "GUID") {
        tp.guid = n.words.size() > 1 ? n.words[1] : std::string();
        return true;
    }
    const std::string now = now_take(base, i, key);
    if (key == "VOLPAN") {
        return field(n, 2, now, plan, t, T_PAN) && field(n, 3, now, plan, t, T_VOL) &&
               field(n, 4, now, plan, t, T_PANLAW) && (i != 0 || field(n, 1, now, plan, -1, I_VOL));
    }
    if (key == "SOFFS") return field(n, 1, now, plan, t, T_STARTOFFS);
    if (key == "PLAYRATE")
        return field(n, 1, now, plan, t, T_PLAYRATE) && field(n, 2, now, plan, t, T_PPITCH) &&
               field(n, 3, now, plan, t, T_PITCH) && field(n, 4, now, plan, t, T_PITCHMODE);
    if (key == "CHANMODE") return field(n, 1, now, plan, t, T_CHANMODE);
    return true;
}

// Reads an item chunk against base; false for one the host cannot apply.
bool read_item(const Node& root, const Base& base, ItemPlan& plan) {
    if (!root.block || root.words.empty() || root.words[0] != "ITEM") return false;
    bool in_takes = false;
    std::string last;  // the modelled line the next kept one follows
    for (const Node& n : root.children) {
        const std::string key = n.words.empty() ? std::string() : n.words[0];
        if (!n.block && key == "TAKE") {
            if (!in_takes) plan.takes.emplace_back();  // the first take had no line of its own
            plan.takes.emplace_back();
            if (n.words.size() > 1 && n.words[1] == "SEL") plan.active = int(plan.takes.size()) - 1;
            in_takes = true;
            last = "TAKE";
            continue;
        }
        const bool take_part = (n.block && key == "SOURCE") || (!n.block && is_take_key(key));
        if (take_part && !in_takes) {
            plan.takes.emplace_back();
            in_takes = true;
            last.clear();
        }
        const bool item_key = !n.block && (key == "IGUID" || std::find(std::begin(k_item_keys), std::end(k_item_keys),
                                                                       key) != std::end(k_item_keys));
        if (item_key) {
            if (key == "IGUID") {
                plan.guid = n.words.size() > 1 ? n.words[1] : std::string();
            } else if (!read_item_line(n, base, plan, key)) {
                return false;
            }
            if (!in_takes) last = key;
            continue;
        }
        if (n.block && key == "NOTES" && !in_takes) {
            plan.has_notes = true;
            for (size_t i = 0; i < n.children.size(); ++i) {
                const std::string& text = n.children[i].line;
                if (i > 0) plan.notes += '\n';
                plan.notes += text.empty() || text[0] != '|' ? text : text.substr(1);
            }
            last = "NOTES";
            continue;
        }
        if (take_part) {
            const size_t i = plan.takes.size() - 1;
            if (n.block) {
                TakePlan& tp = plan.takes[i];
                tp.has_source_block = true;
                for (const Node& c : n.children) {
                    if (!c.block && !c.words.empty() && c.words[0] == "FILE") {
                        tp.file = c.words.size() > 1 ? c.words[1] : std::string();
                    } else {
                        tp.source_lines.push_back(c);
                    }
                }
                last = "SOURCE";
                continue;
            }
            if (!read_take_line(n, base, plan, i, key)) return false;
            last = key;
            continue;
        }
        (in_takes ? plan.takes.back().kept : plan.kept).lines.emplace_back(last, n);
    }
    return true;
}

// Checks what the model would refuse, and makes the sources a plan needs.
bool check_item(const ItemPlan& plan, const Base& base, std::vector<PCM_source*>& sources) {
    const size_t have = base.item != nullptr ? base.item->takes.size() : 0;
    if (!plan.takes.empty() && plan.takes.size() < have) return false;  // the model removes no takes
    if (!plan.guid.empty() && !is_guid(plan.guid)) return false;
    sources.assign(plan.takes.size(), nullptr);
    for (size_t i = 0; i < plan.takes.size(); ++i) {
        const TakePlan& tp = plan.takes[i];
        if (!tp.guid.empty() && !is_guid(tp.guid)) return false;
        if (tp.file.empty()) continue;
        Take* t = base.take(i);
        const char* current = t != nullptr && t->source != nullptr ? t->source->GetFileName() : nullptr;
        if (current != nullptr && tp.file == current) continue;
        sources[i] = PCM_Source_CreateFromFile(tp.file.c_str());
        if (sources[i] == nullptr) return false;
    }
    for (const Set& s : plan.sets) {
        const ParamName* table = s.take < 0 ? k_item_params : k_take_params;
        const size_t n = s.take < 0 ? std::size(k_item_params) : std::size(k_take_params);
        for (size_t i = 0; i < n; ++i) {
            if (table[i].index == s.index && table[i].kind == POSITIVE && !(s.value > 0)) return false;
        }
    }
    return true;
}

// Applies a checked plan; nothing here refuses.
void apply_item(Item* item, ItemPlan& plan, std::vector<PCM_source*>& sources) {
    while (item->takes.size() < plan.takes.size()) add_take(item);
    for (const Set& s : plan.sets) {
        if (s.take < 0) {
            for (const ParamName& param : k_item_params) {
                if (param.index == s.index) store(item, param, s.value);
            }
        } else {
            for (const ParamName& param : k_take_params) {
                if (param.index == s.index) store(item->takes[size_t(s.take)], param, s.value);
            }
        }
    }
    if (plan.has_sel) select_item(item, plan.sel);
    if (!plan.guid.empty()) write_text(Owner::ITEM, item, "GUID", plan.guid.c_str());
    write_text(Owner::ITEM, item, "P_NOTES", plan.has_notes ? plan.notes.c_str() : "");
    if (!plan.takes.empty())
        set_active_take(item->takes[size_t(std::min<int>(plan.active, int(plan.takes.size()) - 1))]);
    if (plan.kept.lines.empty()) {
        kept().erase(item);
    } else {
        kept()[item] = std::move(plan.kept);
    }
    for (size_t i = 0; i < plan.takes.size(); ++i) {
        Take* take = item->takes[i];
        TakePlan& tp = plan.takes[i];
        if (tp.has_name) take->name = tp.name;
        if (!tp.guid.empty()) write_text(Owner::TAKE, take, "GUID", tp.guid.c_str());
        if (sources[i] != nullptr) set_source(take, sources[i], true);
        tp.kept.source = take->source;
        tp.kept.source_lines = std::move(tp.source_lines);
        if (tp.kept.lines.empty() && tp.kept.source_lines.empty()) {
            kept().erase(take);
        } else {
            kept()[take] = std::move(tp.kept);
        }
    }
}

void destroy_sources(std::vector<PCM_source*>& sources) {
    for (PCM_source*& s : sources) {
        delete s;
        s = nullptr;
    }
}

// The chunk into the caller's buffer; false, with an empty text, when it
// does not fit.
bool give(const std::string& chunk, char* buf, int buf_sz) {
    if (buf == nullptr || buf_sz <= 0) return false;
    if (chunk.size() + 1 > size_t(buf_sz)) {
        buf[0] = '\0';
        return false;
    }
    std::memcpy(buf, chunk.c_str(), chunk.size() + 1);
    return true;
}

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
