// Whole-host observations: one text of everything observable, and a count of
// stored values that are not finite numbers.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "sim/model.h"

namespace ko_sim {

namespace {

#if defined(__MINGW32__)
void append(std::string& out, const char* format, ...) __attribute__((format(gnu_printf, 2, 3)));
#else
void append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
#endif
void append(std::string& out, const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n > 0) out.append(buf, std::min(static_cast<size_t>(n), sizeof buf - 1));
}

// Free text, length first, so that no text can pass for another.
void append_text(std::string& out, const char* text) {
    if (text == nullptr) {
        out += "(null)";
        return;
    }
    append(out, "%zu:", std::strlen(text));
    out += text;
}

void append_source(std::string& out, PCM_source* source) {
    if (source == nullptr) {
        out += "none";
        return;
    }
    out += "type ";
    append_text(out, source->GetType());
    out += " file ";
    append_text(out, source->GetFileName());
}

template <size_t N>
void append_params(std::string& out, const ParamName (&table)[N], int stored, const double* p) {
    for (const auto& param : table) {
        if (param.index < stored) append(out, " %s=%.17g", param.name, p[param.index]);
    }
}

// The texts a script set on an object, by name.
void append_texts(std::string& out, const void* object) {
    const auto& texts = world().texts;
    const auto found = texts.find(object);
    if (found == texts.end()) return;
    for (const auto& [name, value] : found->second) {
        out += ' ';
        out += name;
        out += '=';
        append_text(out, value.c_str());
    }
}

}  // namespace

std::string digest() {
    World& w = world();
    Project* const current = active();
    std::string out;
    append(out, "play %d at %.17g\n", w.play_state, w.play_position);
    for (size_t pi = 0; pi < w.projects.size(); ++pi) {
        Project* p = w.projects[pi].get();
        append(out, "tab %zu%s cursor %.17g fps %.17g%s tempo %.17g selection %.17g %.17g loop %.17g %.17g\n", pi,
               p == current ? " active" : "", p->cursor, p->fps, p->drop_frame ? " drop" : "", p->tempo, p->time_sel[0],
               p->time_sel[1], p->loop[0], p->loop[1]);
        for (size_t ti = 0; ti < p->tracks.size(); ++ti) {
            const Track* tr = p->tracks[ti];
            append(out, " track %zu%s", ti, tr->selected ? " selected" : "");
            append_params(out, k_track_params, TRACK_PARAM_COUNT, tr->p);
            append_texts(out, tr);
            out += '\n';
        }
        const auto& order = order_of(p);
        for (size_t ii = 0; ii < order.size(); ++ii) {
            const Item* it = order[ii];
            append(out, " item %zu track %d%s curtake %d", ii, track_index(it->track), it->selected ? " selected" : "",
                   it->active);
            append_params(out, k_item_params, ITEM_PARAM_COUNT, it->p);
            append_texts(out, it);
            out += '\n';
            for (size_t ki = 0; ki < it->takes.size(); ++ki) {
                const Take* tk = it->takes[ki];
                append(out, "  take %zu name ", ki);
                append_text(out, tk->name.c_str());
                append_params(out, k_take_params, TAKE_PARAM_COUNT, tk->p);
                append_texts(out, tk);
                out += " source ";
                append_source(out, tk->source);
                out += '\n';
            }
        }
    }
    return out;
}

int nonfinite_count() {
    World& w = world();
    active();
    int count = 0;
    const auto check = [&count](double v) { count += std::isfinite(v) ? 0 : 1; };
    check(w.play_position);
    for (const auto& p : w.projects) {
        check(p->cursor);
        check(p->fps);
        for (const auto& tr : p->tracks) {
            for (int i = 0; i < TRACK_PARAM_COUNT; ++i) check(tr->p[i]);
            for (const auto& it : tr->items) {
                for (int i = 0; i < ITEM_PARAM_COUNT; ++i) check(it->p[i]);
                for (const auto& tk : it->takes) {
                    for (int i = 0; i < TAKE_PARAM_COUNT; ++i) check(tk->p[i]);
                }
            }
        }
    }
    return count;
}

}  // namespace ko_sim
