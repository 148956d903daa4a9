// Decoding and writing audio files: with libsndfile, or where it is not at
// hand (the Windows build) WAV files only, with the host's own reader.
#include "sim/audio.h"

#if defined(KO_SIM_SNDFILE)
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <fstream>
#include <iterator>

#include "sim/wav.h"

namespace {
constexpr double k_pi = 3.14159265358979323846;
}
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace ko_sim {

namespace {

int g_live_sources = 0;

#if defined(KO_SIM_SNDFILE)
std::string type_of(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
        case SF_FORMAT_RF64:
            return "WAVE";
        case SF_FORMAT_AIFF:
            return "AIFF";
        case SF_FORMAT_FLAC:
            return "FLAC";
        case SF_FORMAT_OGG:
            return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS ? "OPUS" : "VORBIS";
        case SF_FORMAT_MPEG:
            return "MP3";
        default:
            return "UNKNOWN";
    }
}

int bits_of(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
            return 8;
        case SF_FORMAT_PCM_16:
            return 16;
        case SF_FORMAT_PCM_24:
            return 24;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
            return 32;
        case SF_FORMAT_DOUBLE:
            return 64;
        default:
            return 0;
    }
}
#endif

// Decoded files, shared by every source of the same path while one lives.
std::map<std::string, std::weak_ptr<const Audio>>& audio_cache() {
    static auto* cache = new std::map<std::string, std::weak_ptr<const Audio>>;  // outlives static destructors
    return *cache;
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool k_system_allocator = true;
#else
constexpr bool k_system_allocator = false;
#endif

// The cells sources are made in; they stay for the life of the process.
Pool<SourceCell>& source_cells() {
    static auto* cells = new Pool<SourceCell>;  // outlives every source a static destructor might still destroy
    return *cells;
}

SourceRun* g_source_run = nullptr;  // where new sources go, when the model has said

}  // namespace

void* Counted::operator new(std::size_t size) {
    if (k_system_allocator || size > sizeof(SourceCell)) return ::operator new(size);
    Pool<SourceCell>& cells = source_cells();
    return g_source_run != nullptr ? cells.make_in(*g_source_run) : cells.make();
}

void Counted::operator delete(void* pointer, std::size_t size) noexcept {
    if (pointer == nullptr) return;
    if (k_system_allocator || size > sizeof(SourceCell)) {
        ::operator delete(pointer);
        return;
    }
    source_cells().destroy(static_cast<SourceCell*>(pointer));
}

void make_sources_in(SourceRun* run) {
    g_source_run = run;
}

void give_back_sources(SourceRun& run) {
    if (g_source_run == &run) g_source_run = nullptr;
    source_cells().give_back(run);
}

void restart_sources_if_none() {
    Pool<SourceCell>& cells = source_cells();
    if (cells.live() != 0) return;
    g_source_run = nullptr;
    cells.restart();
}

Counted::Counted() {
    ++g_live_sources;
}
Counted::~Counted() {
    --g_live_sources;
}
int Counted::live() {
    return g_live_sources;
}

#if defined(KO_SIM_SNDFILE)
namespace {

// Whether path names a regular file, links followed; looking does not open it.
bool regular_file(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The file at path opened for reading, or -1 when it is not a regular file.
// Opening never waits: a FIFO opened without O_NONBLOCK waits for a writer,
// and what the path names may change between a look and the opening, so the
// descriptor itself is checked.
int open_regular(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::shared_ptr<const Audio> load_audio(const char* path) {
    if (path == nullptr || *path == '\0' || !regular_file(path)) return nullptr;
    auto& cache = audio_cache();
    auto cached = cache.find(path);
    if (cached != cache.end()) {
        if (auto alive = cached->second.lock()) return alive;
    }
    const int fd = open_regular(path);
    if (fd < 0) return nullptr;
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);  // fd stays ours to close
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    auto audio = std::make_shared<Audio>();
    audio->path = path;
    audio->type = type_of(info.format);
    audio->rate = info.samplerate;
    audio->channels = info.channels;
    audio->bits = bits_of(info.format);
    if (info.frames > 0 && info.channels > 0) {
        audio->samples.resize(static_cast<size_t>(info.frames) * info.channels);
        audio->frames = sf_readf_float(file, audio->samples.data(), info.frames);
        audio->samples.resize(static_cast<size_t>(audio->frames) * info.channels);
    }
    sf_close(file);
    ::close(fd);
    if (audio->rate <= 0 || audio->channels <= 0) return nullptr;
    cache[path] = audio;
    return audio;
}
#else
std::shared_ptr<const Audio> load_audio(const char* path) {
    if (path == nullptr || *path == '\0') return nullptr;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::u8path(path);
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto& cache = audio_cache();
    auto cached = cache.find(path);
    if (cached != cache.end()) {
        if (auto alive = cached->second.lock()) return alive;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    wav::Decoded decoded;
    if (!in.good() && !in.eof()) return nullptr;
    if (!wav::decode(bytes, decoded)) return nullptr;
    auto audio = std::make_shared<Audio>();
    audio->path = path;
    audio->type = "WAVE";
    audio->rate = decoded.rate;
    audio->channels = decoded.channels;
    audio->bits = decoded.bits;
    audio->frames = decoded.frames;
    audio->samples = std::move(decoded.samples);
    cache[path] = audio;
    return audio;
}
#endif

namespace {
std::string& tone_error() {
    static std::string text;
    return text;
}
bool tone_failed(std::string why) {
    tone_error() = std::move(why);
    return false;
}
}  // namespace

const char* write_tone_error() {
    return tone_error().c_str();
}

bool write_tone(const char* path, const char* format, int rate, int channels, double seconds, double freq,
                double amplitude) {
    tone_error().clear();
    if (path == nullptr || format == nullptr) return tone_failed("no path or no format");
    if (rate <= 0) return tone_failed("the sample rate must be above 0");
    if (channels <= 0 || channels > 64) return tone_failed("the channels must be 1 to 64");
    if (!(seconds >= 0.0) || seconds > 3600.0) return tone_failed("the length must be 0 to 3600 seconds");
#if defined(KO_SIM_SNDFILE)
    static const std::map<std::string, int> formats = {
        {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16}, {"wav24", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
        {"wavf", SF_FORMAT_WAV | SF_FORMAT_FLOAT}, {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}, {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    auto f = formats.find(format);
    if (f == formats.end()) {
        return tone_failed(std::string("no format \"") + format + "\": wav, wav24, wavf, flac, ogg or mp3");
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = f->second;
    SNDFILE* file = sf_open(path, SFM_WRITE, &info);
    if (file == nullptr) return tone_failed(std::string("cannot write ") + path + ": " + sf_strerror(nullptr));
    const auto frames = static_cast<long long>(std::llround(seconds * rate));
    std::vector<float> block(static_cast<size_t>(channels) * 4096);
    long long done = 0;
    bool ok = true;
    while (done < frames && ok) {
        const long long n = std::min<long long>(4096, frames - done);
        for (long long i = 0; i < n; ++i) {
            const double t = double(done + i) / rate;
            const auto v = static_cast<float>(amplitude * std::sin(2.0 * M_PI * freq * t));
            for (int c = 0; c < channels; ++c) block[static_cast<size_t>(i * channels + c)] = v;
        }
        ok = sf_writef_float(file, block.data(), n) == n;
        done += n;
    }
    sf_close(file);
    audio_cache().erase(path);
    return ok ? true : tone_failed(std::string("cannot write ") + path + ": the write stopped");
}
#else
    static const std::map<std::string, wav::Sample> formats = {
        {"wav", wav::Sample::pcm16}, {"wav24", wav::Sample::pcm24}, {"wavf", wav::Sample::float32}};
    auto f = formats.find(format);
    if (f == formats.end()) {
        const std::string name = format;
        if (name == "flac" || name == "ogg" || name == "mp3") {
            return tone_failed("no format \"" + name +
                               "\" on this test host, which writes WAV files only: wav, "
                               "wav24 or wavf");
        }
        return tone_failed("no format \"" + name + "\": wav, wav24, wavf, flac, ogg or mp3");
    }
    const auto frames = static_cast<long long>(std::llround(seconds * rate));
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (long long i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const auto v = static_cast<float>(amplitude * std::sin(2.0 * k_pi * freq * t));
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i * channels + c)] = v;
    }
    std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
    out << wav::encode(rate, channels, f->second, samples);
    out.close();
    audio_cache().erase(path);
    return out ? true : tone_failed(std::string("cannot write ") + path);
}
#endif

}  // namespace ko_sim
