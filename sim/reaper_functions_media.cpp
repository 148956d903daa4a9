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

int GetMediaItemTake_Peaks(MediaItem_Take* take, double peakrate, double starttime, int numchannels,
                           int numsamplesperchannel, int want_extra_type, double* buf) {
    (void)want_extra_type;  // no extra data is ever available here
    Take* tk = take_of(take);
    if (tk == nullptr || buf == nullptr || world().refuse_peaks || !(peakrate > 0.0) || numchannels <= 0 ||
        numsamplesperchannel <= 0 || numsamplesperchannel >= (1 << 20)) {
        return 0;
    }
    auto* src = dynamic_cast<FileSource*>(tk->source);
    if (src == nullptr) return 0;
    const Audio& a = src->audio();
    const Item* item = tk->item;
    const double rate = tk->p[T_PLAYRATE] > 0.0 ? tk->p[T_PLAYRATE] : 1.0;
    const int n = numsamplesperchannel;
    const auto to_frame = [&](double project_time) {
        const double source_time = (project_time - item->p[I_POSITION]) * rate + tk->p[T_STARTOFFS];
        return static_cast<long long>(std::floor(source_time * a.rate + 1e-9));
    };
    for (int k = 0; k < n; ++k) {
        const double t0 = starttime + k / peakrate;
        const long long f0 = std::max(0LL, to_frame(t0));
        const long long f1 = std::min(a.frames, std::max(f0 + 1, to_frame(t0 + 1.0 / peakrate)));
        for (int ch = 0; ch < numchannels; ++ch) {
            double hi = 0.0, lo = 0.0;
            bool any = false;
            for (long long f = f0; f < f1; ++f) {
                for (int c = 0; c < a.channels; ++c) {
                    if (numchannels > 1 && std::min(ch, a.channels - 1) != c) continue;
                    const double v = a.samples[static_cast<size_t>(f * a.channels + c)];
                    hi = any ? std::max(hi, v) : v;
                    lo = any ? std::min(lo, v) : v;
                    any = true;
                }
            }
            buf[k * numchannels + ch] = hi;
            buf[n * numchannels + k * numchannels + ch] = lo;
        }
    }
    return n;  // points delivered, output mode 0, no extra data
}

}  // namespace ko_sim
