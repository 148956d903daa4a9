// Items in state chunks: writing them, reading them into a plan, checking
// and applying it.
#include "sim/chunk_items.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "sim/reaper_functions.h"

namespace ko_sim::chunk {

// ---------------------------------------------------------------- what is kept

std::unordered_map<const void*, Kept>& kept() {
    // dropped with its object (a closed tab drops its objects one by one)
    return kept_beside_model<std::unordered_map<const void*, Kept>>(
        [] { on_destroy([](const void* object) { kept().erase(object); }); });
}

const Kept* kept_of(const void* object) {
    const auto found = kept().find(object);
    return found == kept().end() ? nullptr : &found->second;
}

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

}  // namespace ko_sim::chunk
