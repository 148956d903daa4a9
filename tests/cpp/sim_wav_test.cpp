// The test host's own WAV reader and writer, for where libsndfile is not at
// hand: samples the same, to the bit, as libsndfile's, both ways.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sim/wav.h"
#include "sim_test_host.h"

using namespace ko_test;

namespace {

using ko_sim::wav::Decoded;
using ko_sim::wav::Sample;

// A few seconds of something that is not all one value: a tone with noise
// and both extremes, in every channel its own.
std::vector<float> signal(int channels, int frames) {
    std::vector<float> out;
    // A fixed seed makes the noise, and so every expected sample, the same on each run.
    unsigned seed = 12345;
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            seed = seed * 1103515245u + 12345u;
            // Takes 16 bits from the middle of the seed and scales them to the range -0.5 up to
            // just under 0.5.
            const float noise = static_cast<float>((seed >> 8) & 0xFFFF) / 65536.0f - 0.5f;
            // Frames 0 and 1 hold the two extremes, +1 and -1. Later frames stay within ±0.75 (0.6
            // of sine plus 0.3 times noise of at most 0.5), and each channel gets its own
            // frequency through the factor c + 1.
            out.push_back(f == 0   ? 1.0f
                          : f == 1 ? -1.0f
                                   : 0.6f * std::sin(0.01f * static_cast<float>(f * (c + 1))) + 0.3f * noise);
        }
    }
    return out;
}

std::vector<float> read_with_libsndfile(const std::string& path, SF_INFO& info) {
    info = SF_INFO{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return {};
    // One float per channel per frame, interleaved. A file that will not open gives an empty
    // vector, which then fails the comparison.
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

bool write_with_libsndfile(const std::string& path, int format, int channels, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    // The samples are interleaved, so 3001 frames in stereo are 6002 floats giving 3001 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    // Succeeds only if libsndfile took every frame, not just some of them.
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return ok;
}

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes, because decode works on bytes in memory, not on a path.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Wav, ReadsWhatLibsndfileWritesToTheBit) {
    TempDir dir;
    struct Case {
        const char* label;
        int format, channels, bits;
    };
    // Covers unsigned 8-bit, every signed PCM width, both float widths and the extensible header.
    // Each case reports its bits per sample, so float gives 32 and double gives 64.
    const Case cases[] = {
        {"8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8},
        {"16-bit stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 16},
        {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 3, 24},
        {"32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, 32},
        {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 32},
        {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 64},
        {"extensible 24-bit, 6 channels", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 6, 24},
        {"extensible float", SF_FORMAT_WAVEX | SF_FORMAT_FLOAT, 2, 32},
    };
    for (const Case& c : cases) {
        // Every case writes to the same path; opening it for writing replaces the file from the
        // previous case.
        const std::string path = (dir.path() / "in.wav").string();
        ASSERT_TRUE(write_with_libsndfile(path, c.format, c.channels, signal(c.channels, 3001))) << c.label;
        SF_INFO info;
        const std::vector<float> expected = read_with_libsndfile(path, info);
        Decoded decoded;
        ASSERT_TRUE(ko_sim::wav::decode(bytes_of(path), decoded)) << c.label;
        EXPECT_EQ(decoded.rate, 48000) << c.label;
        EXPECT_EQ(decoded.channels, c.channels) << c.label;
        EXPECT_EQ(decoded.bits, c.bits) << c.label;
        EXPECT_EQ(decoded.frames, info.frames) << c.label;
        // Exact float equality, so any rounding that differs from libsndfile's own conversion
        // fails here.
        EXPECT_EQ(decoded.samples, expected) << c.label;
    }
}

TEST(Wav, WritesWhatLibsndfileReadsAsItsOwn) {
    TempDir dir;
    struct Case {
        const char* label;
        Sample sample;
        int format;
    };
    const Case cases[] = {
        {"16-bit", Sample::pcm16, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"24-bit", Sample::pcm24, SF_FORMAT_WAV | SF_FORMAT_PCM_24},
        {"float", Sample::float32, SF_FORMAT_WAV | SF_FORMAT_FLOAT},
    };
    for (const int channels : {1, 2, 5}) {
        const std::vector<float> samples = signal(channels, 2001);  // odd byte counts for 24-bit mono
        for (const Case& c : cases) {
            const std::string ours = (dir.path() / "ours.wav").string(), theirs = (dir.path() / "theirs.wav").string();
            // The file encoded by the code under test and libsndfile's own file are both read back
            // through libsndfile, so only the encoder can differ.
            std::ofstream(ours, std::ios::binary) << ko_sim::wav::encode(48000, channels, c.sample, samples);
            ASSERT_TRUE(write_with_libsndfile(theirs, c.format, channels, samples)) << c.label;
            SF_INFO ours_info, theirs_info;
            const std::vector<float> read_ours = read_with_libsndfile(ours, ours_info);
            EXPECT_EQ(read_ours, read_with_libsndfile(theirs, theirs_info)) << c.label << ", " << channels;
            // libsndfile must also name our header as the same format, plain WAV and not the
            // extensible one.
            EXPECT_EQ(ours_info.format, c.format) << c.label;
            EXPECT_EQ(ours_info.frames, 2001) << c.label;
        }
    }
}

// What is no WAV file, or a broken one, is refused, never read past its end.
TEST(Wav, RefusesWhatIsNoWavFile) {
    // Ten stereo 16-bit frames give 40 data bytes. The edits below poke fields at their usual RIFF
    // offsets: 16 holds the format chunk size, 20 the format tag, 22 the channel count and 34 the
    // bits per sample.
    const std::string good = ko_sim::wav::encode(44100, 2, Sample::pcm16, signal(2, 10));
    std::string extensible_short = good;
    extensible_short[20] = '\xFE';  // WAVE_FORMAT_EXTENSIBLE in a 16-byte format chunk
    extensible_short[21] = '\xFF';
    std::string no_channels = good;
    // Clears both bytes of the channel count, making it 0.
    no_channels[22] = no_channels[23] = '\0';
    std::string odd_bits = good;
    odd_bits[34] = 12;
    std::string chunk_too_long = good;
    chunk_too_long[16] = '\x7F';  // the format chunk claims more than the file holds
    // Cuts at 12 bytes (RIFF header only), 30 (inside the format chunk) and 36 (right after a
    // 16-byte format chunk, before any data chunk).
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a text", "hello, this is not audio at all"},
        {"header only", good.substr(0, 12)},
        {"cut in the format chunk", good.substr(0, 30)},
        {"no data chunk", good.substr(0, 36)},
        {"extensible without its extension", extensible_short},
        {"no channels", no_channels},
        {"12-bit samples", odd_bits},
        {"a chunk longer than the file", chunk_too_long},
    };
    for (const auto& [label, bytes] : cases) {
        Decoded decoded;
        // A sentinel value: a refused file must leave the output exactly as it was.
        decoded.rate = 7;
        EXPECT_FALSE(ko_sim::wav::decode(bytes, decoded)) << label;
        EXPECT_EQ(decoded.rate, 7) << label << ": touched";
    }
    // Data cut short of its header's size: the whole frames that are there.
    Decoded decoded;
    // 40 data bytes less 3 leaves 37. At 4 bytes per stereo frame, that is 9 whole frames, and the
    // byte left over is dropped.
    ASSERT_TRUE(ko_sim::wav::decode(good.substr(0, good.size() - 3), decoded));
    EXPECT_EQ(decoded.frames, 9);
}
