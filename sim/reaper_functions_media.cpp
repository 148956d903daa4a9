// REAPER's functions for media sources, media insertion and peaks.
#include <algorithm>
#include <cmath>
#include <string>

#include "sim/audio.h"
#include "sim/model.h"
#include "sim/reaper_functions.h"

namespace ko_sim {

namespace {

std::string last_component(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---------------------------------------------------------------- sources

PCM_source* GetMediaItemTake_Source(MediaItem_Take* take) {
    Take* tk = take_of(take);
    return tk ? tk->source : nullptr;
}

bool SetMediaItemTake_Source(MediaItem_Take* take, PCM_source* source) {
    Take* tk = take_of(take);
    if (tk == nullptr || source == nullptr) return false;
    set_source(tk, source, true);
    return true;
}

void GetMediaSourceType(PCM_source* source, char* typebuf, int typebuf_sz) {
    copy_out(typebuf, typebuf_sz, source != nullptr ? source->GetType() : "");
}

void GetMediaSourceFileName(PCM_source* source, char* filenamebuf, int filenamebuf_sz) {
    copy_out(filenamebuf, filenamebuf_sz, source != nullptr ? source->GetFileName() : "");
}

int GetMediaSourceSampleRate(PCM_source* source) {
    return source ? int(source->GetSampleRate()) : 0;
}

int GetMediaSourceNumChannels(PCM_source* source) {
    return source ? source->GetNumChannels() : 0;
}

double GetMediaSourceLength(PCM_source* source, bool* lengthIsQNOut) {
    if (lengthIsQNOut != nullptr) *lengthIsQNOut = false;
    return source ? source->GetLength() : 0.0;
}

PCM_source* PCM_Source_CreateFromFile(const char* filename) {
    auto audio = load_audio(filename);
    return audio ? new FileSource(std::move(audio)) : nullptr;
}

void PCM_Source_Destroy(PCM_source* src) {
    delete src;
}

// ---------------------------------------------------------------- insertion

int InsertMedia(const char* file, int mode) {
    if (mode != 0) return 0;
    Project* p = active();
    PCM_source* source = PCM_Source_CreateFromFile(file);
    if (source == nullptr) return 0;
    Track* target = nullptr;
    for (auto& t : p->tracks) {
        if (t->selected) {
            target = t;
            break;
        }
    }
    if (target == nullptr) target = p->tracks.empty() ? insert_track(p, 0) : p->tracks.front();
    select_all(p, false);
    Item* item = add_item(target);
    store(item, *item_param("D_POSITION"), p->cursor);
    store(item, *item_param("D_LENGTH"), source->GetLength());
    Take* take = add_take(item);
    set_source(take, source, false);
    take->name = last_component(file);
    select_item(item, true);
    if (world().insert_moves_cursor) p->cursor = item->p[I_POSITION] + item->p[I_LENGTH];
    return 1;
}

// ---------------------------------------------------------------- peaks

namespace {

// Frames are counted in long long; a frame number this far out, or one that
// is not finite, has no frame to convert to.
constexpr double k_frame_limit = 0x1p62;

// How a take's item plays its source: the source frame heard at a project
// time. Before the source's first frame and after its last, silence.
struct Playback {
    const Audio& audio;
    double position;  // the item's start in the project
    double offset;    // the take's start offset into the source, seconds
    double rate;      // source seconds per project second

    // False, converting nothing, when the time maps to no frame a long long holds.
    bool frame_at(double project_time, long long& frame) const {
        const double source_time = (project_time - position) * rate + offset;
        const double f = std::floor(source_time * audio.rate + 1e-9);
        if (!(std::fabs(f) < k_frame_limit)) return false;
        frame = static_cast<long long>(f);
        return true;
    }

    // The highest and lowest value of frames [f0, f1) on channel c (every
    // channel when c is negative), silence counted where the window leaves
    // the source.
    void extremes(long long f0, long long f1, int c, double& hi, double& lo) const {
        const long long first = std::max(f0, 0LL), stop = std::min(f1, audio.frames);
        bool any = f0 < first || f1 > stop;  // silence is part of the window
        hi = lo = 0.0;
        const auto channels = static_cast<size_t>(audio.channels);
        const size_t c0 = c < 0 ? 0 : static_cast<size_t>(c), c1 = c < 0 ? channels : c0 + 1;
        for (long long f = first; f < stop; ++f) {
            const size_t at = static_cast<size_t>(f) * channels;
            for (size_t k = c0; k < c1; ++k) {
                const double v = audio.samples[at + k];
                hi = any ? std::max(hi, v) : v;
                lo = any ? std::min(lo, v) : v;
                any = true;
            }
        }
    }
};

}  // namespace

int GetMediaItemTake_Peaks(MediaItem_Take* take, double peakrate, double starttime, int numchannels,
                           int numsamplesperchannel, int want_extra_type, double* buf) {
    (void)want_extra_type;  // no extra data is ever available here
    Take* tk = take_of(take);
    if (tk == nullptr || buf == nullptr || world().refuse_peaks || !(peakrate > 0.0) || !std::isfinite(peakrate) ||
        !std::isfinite(starttime) || numchannels <= 0 || numsamplesperchannel <= 0 ||
        numsamplesperchannel >= (1 << 20)) {
        return 0;
    }
    auto* src = dynamic_cast<FileSource*>(tk->source);
    if (src == nullptr) return 0;
    const Playback play{src->audio(), tk->item->p[I_POSITION], tk->p[T_STARTOFFS], tk->p[T_PLAYRATE]};
    if (!std::isfinite(play.position) || !std::isfinite(play.offset) || !std::isfinite(play.rate) ||
        !(play.rate > 0.0)) {
        return 0;
    }
    const int n = numsamplesperchannel;
    const auto width = static_cast<size_t>(numchannels);
    for (int k = 0; k < n; ++k) {
        const double t0 = starttime + k / peakrate;
        long long f0 = 0, f1 = 0;
        if (!play.frame_at(t0, f0) || !play.frame_at(t0 + 1.0 / peakrate, f1)) return 0;
        f1 = std::max(f0 + 1, f1);
        for (int ch = 0; ch < numchannels; ++ch) {
            // one channel asked for: all of them in it; more: each its own, the last repeated
            const int c = numchannels > 1 ? std::min(ch, play.audio.channels - 1) : -1;
            const size_t at = static_cast<size_t>(k) * width + static_cast<size_t>(ch);
            play.extremes(f0, f1, c, buf[at], buf[static_cast<size_t>(n) * width + at]);
        }
    }
    return n;  // points delivered, output mode 0, no extra data
}

}  // namespace ko_sim
