// WAV files without a library: what the test host reads and writes where
// libsndfile is not at hand (the Windows build). RIFF WAVE with PCM samples
// of 8, 16, 24 or 32 bits or IEEE floats of 32 or 64 bits, plain or in
// WAVE_FORMAT_EXTENSIBLE; samples come out as floats the way libsndfile
// gives them (an integer sample divided by 2^(bits-1), unsigned 8-bit
// samples centred first).
#pragma once

#include <string>
#include <vector>

namespace ko_sim::wav {

struct Decoded {
    int rate = 0;
    int channels = 0;
    int bits = 0;  // 8, 16, 24, 32 or 64
    long long frames = 0;
    std::vector<float> samples;  // interleaved
};

// The WAV file held in bytes; false (and out untouched) for anything else,
// or for a file whose data is cut short of a whole frame.
bool decode(const std::string& bytes, Decoded& out);

// What a file's samples are written as.
enum class Sample { pcm16, pcm24, float32 };

// The bytes of a WAV file holding frames of interleaved samples, clipped to
// -1..1 for the integer forms and scaled and rounded as libsndfile does.
std::string encode(int rate, int channels, Sample sample, const std::vector<float>& samples);

}  // namespace ko_sim::wav
