// REAPER's functions for time as scripts read and write it: the clock, and
// positions and lengths as texts in the modes REAPER offers, at the host's
// constant tempo in measures of four beats.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/function_entry.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

// ---------------------------------------------------------------- time texts

constexpr int k_samples_per_second = 44100;
constexpr double k_beats_per_measure = 4.0;
constexpr double k_largest_time = 1e12;  // seconds; beyond it a text would not mean anything

double finite_time(double t) {
    return std::isfinite(t) && std::fabs(t) < k_largest_time ? t : 0.0;
}

// A count to print: 0 for one no text could hold (a tempo or frame rate far
// out of range).
long long whole(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e17 ? std::llround(v) : 0;
}

std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char* format, ...) {
    char buf[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

// 0:01.500, 1:02:03.456
std::string clock_text(double t) {
    const long long ms = std::llround(std::fabs(t) * 1000.0);
    const char* sign = t < 0 && ms > 0 ? "-" : "";
    const long long h = ms / 3600000, m = ms / 60000 % 60, s = ms / 1000 % 60, f = ms % 1000;
    if (h > 0) return printed("%s%lld:%02lld:%02lld.%03lld", sign, h, m, s, f);
    return printed("%s%lld:%02lld.%03lld", sign, m, s, f);
}

// 1.500
std::string seconds_text(double t) {
    const long long ms = std::llround(std::fabs(t) * 1000.0);
    return printed("%s%lld.%03lld", t < 0 && ms > 0 ? "-" : "", ms / 1000, ms % 1000);
}

long long floor_div(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// measure.beat.hundredths: 1-based for a position (before the start, measure
// 0 and below), 0-based for a length.
std::string beats_text(const Project& p, double t, bool length) {
    const long long per_measure = static_cast<long long>(k_beats_per_measure) * 100;
    long long hb = whole(t * p.tempo / 60.0 * 100.0);
    if (length) {
        const char* sign = hb < 0 ? "-" : "";
        hb = std::llabs(hb);
        return printed("%s%lld.%lld.%02lld", sign, hb / per_measure, hb % per_measure / 100, hb % 100);
    }
    const long long measure = floor_div(hb, per_measure);
    const long long within = hb - measure * per_measure;
    return printed("%lld.%lld.%02lld", measure + 1, within / 100 + 1, within % 100);
}

long long nominal_fps(const Project& p) {
    return std::max(1LL, whole(p.fps));
}

// hh:mm:ss:ff, frames counted at the whole frame rate (no drop-frame)
std::string frames_text(const Project& p, double t) {
    const double fps = p.fps > 0 ? p.fps : 30.0;
    const long long total = whole(std::floor(std::fabs(t) * fps + 1e-6));
    const long long per_second = nominal_fps(p);
    const long long f = total % per_second, secs = total / per_second;
    return printed("%s%02lld:%02lld:%02lld:%02lld", t < 0 && total > 0 ? "-" : "", secs / 3600, secs / 60 % 60,
                   secs % 60, f);
}

// The modes of format_timestr_pos; any other is the project default, time.
std::string time_text(const Project& p, double t, int mode, bool length) {
    t = finite_time(t);
    switch (mode) {
        case 1:
            return beats_text(p, t, length) + " / " + clock_text(t);
        case 2:
            return beats_text(p, t, length);
        case 3:
            return seconds_text(t);
        case 4:
            return printed("%lld", whole(t * k_samples_per_second));
        case 5:
            return frames_text(p, t);
        default:
            return clock_text(t);
    }
}

std::string trimmed(const char* text) {
    std::string s = text != nullptr ? text : "";
    const size_t start = s.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const size_t end = s.find_last_not_of(" \t");
    return s.substr(start, end - start + 1);
}

// Numbers separated by sep, each a plain decimal number; false for anything else.
bool split_numbers(const std::string& text, char sep, std::vector<double>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (piece.empty() || piece.find_first_not_of("0123456789.") != std::string::npos) return false;
        char* end = nullptr;
        const double v = std::strtod(piece.c_str(), &end);
        if (end == piece.c_str() || *end != '\0') return false;
        out.push_back(v);
        if (at == std::string::npos) return true;
        start = at + 1;
    }
}

// A leading sign taken off: -1 or 1.
double take_sign(std::string& s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        const double sign = s[0] == '-' ? -1.0 : 1.0;
        s.erase(0, 1);
        return sign;
    }
    return 1.0;
}

double parse_clock(std::string s) {
    const double sign = take_sign(s);
    std::vector<double> parts;
    if (!split_numbers(s, ':', parts) || parts.size() > 3) return 0.0;
    double t = 0.0;
    for (double v : parts) t = t * 60.0 + v;
    return sign * t;
}

// measure[.beat[.hundredths]], 1-based measures and beats
double parse_beats(const Project& p, std::string s) {
    const double sign = take_sign(s);
    const size_t first = s.find('.');
    const size_t second = first == std::string::npos ? std::string::npos : s.find('.', first + 1);
    std::vector<double> parts;
    if (!split_numbers(s.substr(0, second), '.', parts)) return 0.0;
    double fraction = 0.0;
    if (second != std::string::npos) {
        const std::string digits = s.substr(second + 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return 0.0;
        fraction = std::strtod(("0." + digits).c_str(), nullptr);
    }
    const double measure = sign * parts[0];
    const double beat = parts.size() > 1 ? parts[1] : 1.0;
    const double beats = (measure - 1.0) * k_beats_per_measure + (beat - 1.0) + fraction;
    return p.tempo > 0 ? beats * 60.0 / p.tempo : 0.0;
}

double parse_frames(const Project& p, std::string s) {
    const double sign = take_sign(s);
    std::vector<double> parts;
    if (!split_numbers(s, ':', parts) || parts.size() != 4) return 0.0;
    const double fps = p.fps > 0 ? p.fps : 30.0;
    const double frames = ((parts[0] * 60.0 + parts[1]) * 60.0 + parts[2]) * double(nominal_fps(p)) + parts[3];
    return sign * frames / fps;
}

double parse_time(const Project& p, const char* buf, int mode) {
    std::string s = trimmed(buf);
    if (s.empty()) return 0.0;
    switch (mode) {
        case 1:
            return parse_beats(p, trimmed(s.substr(0, s.find('/')).c_str()));
        case 2:
            return parse_beats(p, s);
        case 3: {
            const double sign = take_sign(s);
            std::vector<double> parts;
            return split_numbers(s, '\0', parts) ? sign * parts[0] : 0.0;
        }
        case 4: {
            const double sign = take_sign(s);
            std::vector<double> parts;
            return split_numbers(s, '\0', parts) ? sign * parts[0] / k_samples_per_second : 0.0;
        }
        case 5:
            return parse_frames(p, s);
        default:
            return parse_clock(s);
    }
}

}  // namespace

// ---------------------------------------------------------------- time

double time_precise() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void format_timestr(double tpos, char* buf, int buf_sz) {
    copy_out(buf, buf_sz, clock_text(finite_time(tpos)).c_str());
}

void format_timestr_pos(double tpos, char* buf, int buf_sz, int modeoverride) {
    const Project* p = active();
    copy_out(buf, buf_sz, time_text(*p, tpos, modeoverride, false).c_str());
}

void format_timestr_len(double tpos, char* buf, int buf_sz, double offset, int modeoverride) {
    (void)offset;  // a constant tempo: a length reads the same from anywhere
    const Project* p = active();
    copy_out(buf, buf_sz, time_text(*p, tpos, modeoverride, true).c_str());
}

double parse_timestr(const char* buf) {
    return parse_clock(trimmed(buf));
}

double parse_timestr_pos(const char* buf, int modeoverride) {
    return parse_time(*active(), buf, modeoverride);
}

std::vector<Entry> time_functions() {
    constexpr const char* time_modes =
        "modes: -1 the project default, which is 0 here; 0 time (m:ss.xxx, h:mm:ss.xxx from an hour); 1 measures.beats "
        "and time (\"1.2.50 / 0:00.750\"); 2 measures.beats (measure.beat.hundredths, 1-based); 3 seconds (1.500); 4 "
        "samples at 44100 Hz; 5 hh:mm:ss:ff at the tab's frame rate, counted without drop-frame; any other mode: 0. "
        "Measures of 4 beats at the tab's constant tempo; the active tab";
    return {
        SIM_FN_NOTE(time_precise, "", "seconds of a monotonic clock"),
        SIM_FN_NOTE(format_timestr, "tpos,buf,buf_sz", "m:ss.xxx, h:mm:ss.xxx from an hour"),
        SIM_FN_NOTE(format_timestr_pos, "tpos,buf,buf_sz,modeoverride", time_modes),
        SIM_FN_NOTE(format_timestr_len, "tpos,buf,buf_sz,offset,modeoverride",
                    "as format_timestr_pos, measures.beats 0-based; at a constant tempo the offset changes nothing"),
        SIM_FN_NOTE(parse_timestr, "buf", "[[h:]m:]s[.xxx]; 0 for a text that is not one"),
        SIM_FN_NOTE(parse_timestr_pos, "buf,modeoverride",
                    "the texts format_timestr_pos makes (measures.beats may leave off the beat and the "
                    "hundredths; mode 1 reads its measures.beats); 0 for a text that is not one"),
    };
}

}  // namespace ko_sim
