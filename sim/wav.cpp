#include "sim/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace ko_sim::wav {

namespace {

constexpr std::uint16_t k_pcm = 1;
constexpr std::uint16_t k_float = 3;
constexpr std::uint16_t k_extensible = 0xFFFE;

std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

void put(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// One sample at p as a float, for the format and width given.
float sample_at(const char* p, std::uint16_t format, int bits) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (format == k_float) {
        if (bits == 32) {
            float f = 0;
            std::uint32_t word =
                std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
            std::memcpy(&f, &word, sizeof f);
            return f;
        }
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) word = (word << 8) | u[i];
        double d = 0;
        std::memcpy(&d, &word, sizeof d);
        return static_cast<float>(d);
    }
    switch (bits) {
        case 8:
            return static_cast<float>(int(u[0]) - 128) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(u[0] | u[1] << 8)) / 32768.0f;
        case 24: {
            const std::int32_t v = static_cast<std::int32_t>(std::uint32_t(u[0]) << 8 | std::uint32_t(u[1]) << 16 |
                                                             std::uint32_t(u[2]) << 24) >>
                                   8;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            const auto v = static_cast<std::int32_t>(std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 |
                                                     std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24);
            return static_cast<float>(static_cast<double>(v) / 2147483648.0);
        }
    }
}

}  // namespace

bool decode(const std::string& bytes, Decoded& out) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
    std::uint16_t format = 0;
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t data_at = 0, data_size = 0;
    bool have_format = false, have_data = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t room = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > room) return false;
            format = static_cast<std::uint16_t>(le(bytes, body, 2));
            channels = static_cast<int>(le(bytes, body + 2, 2));
            rate = le(bytes, body + 4, 4);
            bits = static_cast<int>(le(bytes, body + 14, 2));
            if (format == k_extensible) {
                if (size < 40) return false;
                format = static_cast<std::uint16_t>(le(bytes, body + 24, 2));  // the sub-format's first word
            }
            have_format = true;
        } else if (id == "data") {
            data_at = body;
            data_size = std::min(size, room);  // a header that overstates the data: what is there
            have_data = true;
            break;
        }
        if (size > room) return false;
        at = body + size + (size & 1);
    }
    if (!have_format || !have_data || channels <= 0 || channels > 1024 || rate == 0 || rate > 0x7FFFFFFF) {
        return false;
    }
    const bool pcm = format == k_pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floats = format == k_float && (bits == 32 || bits == 64);
    if (!pcm && !floats) return false;
    const std::size_t width = static_cast<std::size_t>(bits / 8);
    const std::size_t frame = width * static_cast<std::size_t>(channels);
    const std::size_t frames = data_size / frame;
    Decoded decoded;
    decoded.rate = static_cast<int>(rate);
    decoded.channels = channels;
    decoded.bits = bits;
    decoded.frames = static_cast<long long>(frames);
    decoded.samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < decoded.samples.size(); ++i) {
        decoded.samples[i] = sample_at(bytes.data() + data_at + i * width, format, bits);
    }
    out = std::move(decoded);
    return true;
}

std::string encode(int rate, int channels, Sample sample, const std::vector<float>& samples) {
    const int bits = sample == Sample::pcm16 ? 16 : sample == Sample::pcm24 ? 24 : 32;
    const std::uint32_t width = static_cast<std::uint32_t>(bits / 8);
    const auto data_size = static_cast<std::uint32_t>(samples.size() * width);
    std::string out = "RIFF";
    put(out, 36 + data_size + (data_size & 1), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, sample == Sample::float32 ? k_float : k_pcm, 2);
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * static_cast<std::uint32_t>(channels) * width, 4);
    put(out, static_cast<std::uint32_t>(channels) * width, 2);
    put(out, static_cast<std::uint32_t>(bits), 2);
    out += "data";
    put(out, data_size, 4);
    out.reserve(out.size() + data_size + 1);
    for (const float v : samples) {
        if (sample == Sample::float32) {
            std::uint32_t word = 0;
            std::memcpy(&word, &v, sizeof word);
            put(out, word, 4);
            continue;
        }
        // scaled in float and rounded to nearest, as libsndfile writes them
        const float scale = sample == Sample::pcm16 ? 32767.0f : 8388607.0f;
        const auto n = static_cast<std::int32_t>(std::lrintf(std::clamp(v, -1.0f, 1.0f) * scale));
        put(out, static_cast<std::uint32_t>(n), static_cast<int>(width));
    }
    if (data_size & 1) out += '\0';
    return out;
}

}  // namespace ko_sim::wav
