// Audio files for the test host: real files decoded into memory, the sources
// that play them, an empty placeholder source, and tone files for fixtures.
// Only audio.cpp knows the decoder.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "reaper/reaper_types.h"
#include "sim/pool.h"

namespace ko_sim {

// A decoded file, shared by every source of the same path.
struct Audio {
    std::string path;
    std::string type;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    long long frames = 0;
    std::vector<float> samples;  // interleaved
};

// The decoded file at path, or null when it cannot be read or is not a
// regular file once links are followed: a FIFO, a device or a directory is
// never read, and is opened, if at all, only in a way that cannot wait.
std::shared_ptr<const Audio> load_audio(const char* path);

// Writes a sine tone. format: "wav", "wav24", "wavf", "flac", "ogg", "mp3".
// Why the last write_tone failed (empty after a success).
const char* write_tone_error();
bool write_tone(const char* path, const char* format, int rate, int channels, double seconds, double freq,
                double amplitude);

// Every source the host hands out counts itself while it lives, so a test can
// see a source that nobody destroyed.
//
// Sources are small and are made and destroyed by the hundred thousand with
// their items, so they live in cells of one size that are used again rather
// than in the system allocator, whose bins of freed small blocks a later
// large free walks one by one; and the model has those made for a track's
// takes lie side by side, as the takes do. The sanitizer build keeps the
// system allocator, which sees a source used after it was destroyed.
class Counted : public PCM_source {
public:
    Counted();
    ~Counted() override;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    static int live();

    static void* operator new(std::size_t size);
    static void operator delete(void* pointer, std::size_t size) noexcept;
};

// Storage of one source (the largest the host makes fits).
struct SourceCell {
    alignas(std::max_align_t) unsigned char bytes[32];
};
using SourceRun = Pool<SourceCell>::Run;

// New sources are made in run, until another is named (null: anywhere).
void make_sources_in(SourceRun* run);
// The unused cells of a run whose owner goes; new sources are no longer made
// in it.
void give_back_sources(SourceRun& run);
// With no source left alive, the cells are laid out afresh from the start.
// Call only when no run is held.
void restart_sources_if_none();

// A source playing a decoded file.
class FileSource final : public Counted {
public:
    explicit FileSource(std::shared_ptr<const Audio> audio) : audio_(std::move(audio)) {}

    PCM_source* Duplicate() override { return new FileSource(audio_); }
    bool IsAvailable() override { return true; }
    const char* GetType() override { return audio_->type.c_str(); }
    const char* GetFileName() override { return audio_->path.c_str(); }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return audio_->channels; }
    double GetSampleRate() override { return audio_->rate; }
    double GetLength() override { return audio_->rate > 0 ? double(audio_->frames) / audio_->rate : 0.0; }
    int GetBitsPerSample() override { return audio_->bits; }

    const Audio& audio() const { return *audio_; }

private:
    std::shared_ptr<const Audio> audio_;
};

// What a take holds before anything is put in it: no file, no type, no length.
class Placeholder final : public Counted {
public:
    PCM_source* Duplicate() override { return new Placeholder; }
    bool IsAvailable() override { return false; }
    const char* GetType() override { return ""; }
    const char* GetFileName() override { return nullptr; }
    bool SetFileName(const char*) override { return false; }
    int GetNumChannels() override { return 0; }
    double GetSampleRate() override { return 0.0; }
    double GetLength() override { return 0.0; }
};

}  // namespace ko_sim
