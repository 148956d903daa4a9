// The test host itself, on media: inserted files, sources read from real
// files, paths that are no regular file, placeholder sources, and peaks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "sim_test_host.h"

using namespace ko_test;

namespace {

// A FIFO with a writer waiting on it. Whoever opens it for reading lets the
// writer hand over a whole WAV file (small enough to go in one write) and
// close; opened() tells whether anyone did. A host that opens the FIFO thus
// gets a readable file rather than waiting for ever, and the test sees it.
// Going, it opens the FIFO itself, so that the writer ends in any case.
class WaitingFifo {
public:
    WaitingFifo(std::string path, const std::string& wav_file) : path_(std::move(path)) {
        std::ifstream in(wav_file, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), {});
        if (bytes_.empty() || bytes_.size() > 4096) throw std::runtime_error("the WAV file must fit one pipe write");
        if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        writer_ = std::thread([this] {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);  // waits for a reader
            opened_ = true;
            if (fd < 0) return;
            const ssize_t written = ::write(fd, bytes_.data(), bytes_.size());
            (void)written;  // a reader that has gone takes nothing, and needs nothing
            ::close(fd);
        });
    }
    ~WaitingFifo() {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (fd >= 0) ::close(fd);
    }
    WaitingFifo(const WaitingFifo&) = delete;
    WaitingFifo& operator=(const WaitingFifo&) = delete;

    const std::string& path() const { return path_; }
    bool opened() const { return opened_; }

private:
    std::string path_;
    std::string bytes_;
    std::atomic<bool> opened_{false};
    std::thread writer_;
};

// A mono 16-bit WAV file whose every sample is value: peaks then read
// value inside the source and 0 wherever silence counts.
void write_constant_wav(const std::string& path, int rate, int frames, double value) {
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto data_bytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    put(36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);                                    // the format chunk's size
    put(1, 2);                                     // PCM
    put(1, 2);                                     // one channel
    put(static_cast<std::uint32_t>(rate), 4);      // frames per second
    put(static_cast<std::uint32_t>(rate) * 2, 4);  // bytes per second
    put(2, 2);                                     // bytes per frame
    put(16, 2);                                    // bits per sample
    out.write("data", 4);
    put(data_bytes, 4);
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32768.0)));
    for (int i = 0; i < frames; ++i) put(sample, 2);
}

}  // namespace

TEST_F(TestHost, InsertMediaPlacesTheFileAtTheCursorOnTheSelectedTrack) {
    MediaTrack* t0 = add_track();
    MediaTrack* t1 = add_track();
    MediaItem* old = add_item(t0, 0.0, 1.0);
    SetMediaItemSelected(old, true);
    SetOnlyTrackSelected(t1);
    SetEditCurPos2(nullptr, 4.0, true, true);
    ASSERT_EQ(InsertMedia(stereo_.c_str(), 0), 1);
    ASSERT_EQ(CountSelectedMediaItems(nullptr), 1);
    MediaItem* item = GetSelectedMediaItem(nullptr, 0);
    EXPECT_EQ(GetMediaItem_Track(item), t1);
    EXPECT_EQ(GetMediaItemInfo_Value(item, "D_POSITION"), 4.0);
    EXPECT_NEAR(GetMediaItemInfo_Value(item, "D_LENGTH"), 1.0, 1e-9);
    EXPECT_STREQ(GetTakeName(GetActiveTake(item)), "stereo.wav");
    EXPECT_EQ(GetCursorPositionEx(nullptr), 4.0);  // unless the host is told to move it
    sim_set_insert_moves_cursor(1);
    InsertMedia(stereo_.c_str(), 0);
    EXPECT_NEAR(GetCursorPositionEx(nullptr), 5.0, 1e-9);

    const int before = CountMediaItems(nullptr);
    EXPECT_EQ(InsertMedia((dir_ / "missing.wav").c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(dir_.path().c_str(), 0), 0);
    EXPECT_EQ(InsertMedia(nullptr, 0), 0);
    EXPECT_EQ(CountMediaItems(nullptr), before);
}

TEST_F(TestHost, SourcesReadFromRealFiles) {
    const struct {
        const char* name;
        const char* format;
        int rate, channels;
        const char* type;
        int bits;
    } files[] = {
        {"a.wav", "wav", 44100, 2, "WAVE", 16},   {"b.wav", "wav24", 48000, 1, "WAVE", 24},
        {"c.flac", "flac", 44100, 2, "FLAC", 16}, {"d.ogg", "ogg", 44100, 2, "VORBIS", 0},
        {"e.mp3", "mp3", 44100, 2, "MP3", 0},
    };
    auto create = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile");
    for (const auto& f : files) {
        const std::string path = dir_ / f.name;
        ASSERT_TRUE(sim_write_tone(path.c_str(), f.format, f.rate, f.channels, 1.0, 440.0, 0.5)) << f.name;
        PCM_source* source = create(path.c_str());
        ASSERT_NE(source, nullptr) << f.name;
        char type[64];
        GetMediaSourceType(source, type, sizeof type);
        EXPECT_STREQ(type, f.type);
        EXPECT_EQ(GetMediaSourceSampleRate(source), f.rate);
        EXPECT_EQ(GetMediaSourceNumChannels(source), f.channels);
        EXPECT_EQ(source->GetBitsPerSample(), f.bits) << f.name;
        EXPECT_NEAR(source->GetLength(), 1.0, 0.06) << f.name;  // mp3 frames pad a little
        EXPECT_EQ(std::string(source->GetFileName()), path);
        PCM_source* copy = source->Duplicate();
        EXPECT_STREQ(copy->GetFileName(), source->GetFileName());
        PCM_Source_Destroy(copy);
        PCM_Source_Destroy(source);
    }
    EXPECT_EQ(sim_live_sources(), 0);
    EXPECT_EQ(create((dir_ / "none.wav").c_str()), nullptr);
    EXPECT_EQ(create(nullptr), nullptr);
}

// A path that is no regular file once links are followed is unreadable:
// no source and nothing inserted, and a FIFO is never opened (opening it
// would wait for a writer).
TEST_F(TestHost, PathsThatAreNoRegularFileAreUnreadable) {
    const std::string tiny = dir_ / "tiny.wav";
    ASSERT_TRUE(sim_write_tone(tiny.c_str(), "wav", 8000, 1, 0.1, 440.0, 0.5));
    const WaitingFifo fifo(dir_ / "fifo.wav", tiny);
    const std::string to_fifo = dir_ / "to_fifo.wav", to_tiny = dir_ / "to_tiny.wav";
    ASSERT_EQ(symlink(fifo.path().c_str(), to_fifo.c_str()), 0);
    ASSERT_EQ(symlink(tiny.c_str(), to_tiny.c_str()), 0);

    auto create = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile");
    SetOnlyTrackSelected(add_track());
    for (const std::string& path : {fifo.path(), to_fifo, dir_.path().string(), std::string("/dev/null")}) {
        const std::string before = sim_digest();
        EXPECT_EQ(create(path.c_str()), nullptr) << path;
        EXPECT_EQ(InsertMedia(path.c_str(), 0), 0) << path;
        EXPECT_EQ(sim_digest(), before) << path;
    }
    EXPECT_FALSE(fifo.opened());
    EXPECT_EQ(sim_live_sources(), 0);

    // a link to a regular file is that file
    PCM_source* source = create(to_tiny.c_str());
    ASSERT_NE(source, nullptr);
    EXPECT_NEAR(source->GetLength(), 0.1, 1e-9);
    PCM_Source_Destroy(source);
    EXPECT_EQ(InsertMedia(to_tiny.c_str(), 0), 1);
    EXPECT_EQ(CountMediaItems(nullptr), 1);
}

TEST_F(TestHost, PlaceholderSourcesAreCountedUntilDestroyed) {
    MediaItem* item = add_item(add_track(), 0.0, 1.0);
    auto add_take = host<MediaItem_Take* (*)(MediaItem*)>("AddTakeToMediaItem");
    EXPECT_EQ(GetMediaItemTake_Source(add_take(item)), nullptr);  // off: a new take has no source

    sim_placeholder_sources(1);
    MediaItem_Take* take = add_take(item);
    PCM_source* placeholder = GetMediaItemTake_Source(take);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(GetMediaItemTake_Source(add_take(item)), placeholder);  // one of its own per take
    EXPECT_EQ(sim_live_sources(), 2);
    char type[16] = "x";
    GetMediaSourceType(placeholder, type, sizeof type);
    EXPECT_STREQ(type, "");
    EXPECT_EQ(placeholder->GetFileName(), nullptr);
    EXPECT_EQ(placeholder->GetLength(), 0.0);

    // replaced the way REAPER asks: read the old, set the new, destroy the old
    PCM_source* file = host<PCM_source* (*)(const char*)>("PCM_Source_CreateFromFile")(stereo_.c_str());
    auto* old = static_cast<PCM_source*>(GetSetMediaItemTakeInfo(take, "P_SOURCE", nullptr));
    GetSetMediaItemTakeInfo(take, "P_SOURCE", file);
    EXPECT_EQ(sim_live_sources(), 3);  // a test sees the leak until the old one goes
    PCM_Source_Destroy(old);
    EXPECT_EQ(sim_live_sources(), 2);
    ASSERT_TRUE(DeleteTrackMediaItem(GetMediaItem_Track(item), item));
    EXPECT_EQ(sim_live_sources(), 0);

    sim_reset(0);
    EXPECT_EQ(GetMediaItemTake_Source(add_take(add_item(add_track(), 0.0, 1.0))), nullptr);
}

TEST_F(TestHost, PeaksOfAToneAtItsAmplitude) {
    const std::string path = dir_ / "quiet.wav";
    ASSERT_TRUE(sim_write_tone(path.c_str(), "wavf", 48000, 1, 1.0, 100.0, 0.25));
    MediaItem* item = add_item(add_track(), 2.0, 0.5, path.c_str());
    const int n = 500;
    std::vector<double> buf(3 * n, -7.0);
    const int result = GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data());
    EXPECT_EQ(result & 0xFFFFF, n);
    EXPECT_EQ(result >> 24, 0);  // no extra data
    double top = 0, bottom = 0;
    for (int k = 0; k < n; ++k) {
        top = std::max(top, buf[k]);
        bottom = std::min(bottom, buf[n + k]);
        EXPECT_LE(buf[n + k], buf[k]);
    }
    EXPECT_NEAR(top, 0.25, 1e-3);
    EXPECT_NEAR(bottom, -0.25, 1e-3);
    // one 100 Hz period spans 10 points: its peak is in every window of 10
    EXPECT_NEAR(*std::max_element(buf.begin(), buf.begin() + 10), 0.25, 1e-3);

    sim_refuse_peaks(1);
    EXPECT_EQ(GetMediaItemTake_Peaks(GetActiveTake(item), 1000.0, 2.0, 1, n, 115, buf.data()), 0);
}

// Where a take's window reaches before its source's first sample or after
// its last, it hears silence: the source's samples, all 0.5 here, never
// stand in for it. A window partly in the source reads 0.5 high, 0 low.
TEST_F(TestHost, PeaksHearSilenceOutsideTheSource) {
    const std::string path = dir_ / "constant.wav";
    write_constant_wav(path, 1000, 1000, 0.5);  // 1 s
    MediaItem* item = add_item(add_track(), 10.0, 3.0, path.c_str());
    MediaItem_Take* take = GetActiveTake(item);
    const struct {
        double offset, rate, start;  // one point of 0.1 s from start (project time)
        double hi, lo;
    } cases[] = {
        {-0.5, 1, 10.0, 0, 0},      // source -0.5 .. -0.4: before its start
        {-0.5, 1, 10.45, 0.5, 0},   // -0.05 .. 0.05: across its start
        {-0.5, 1, 10.5, 0.5, 0.5},  // 0 .. 0.1
        {0, 1, 10.95, 0.5, 0},      // 0.95 .. 1.05: across its end
        {0, 1, 11.2, 0, 0},         // 1.2 .. 1.3: after its end
        {0.5, 1, 9.0, 0, 0},        // before the item: -0.5 .. -0.4
        {0.5, 1, 10.4, 0.5, 0.5},   // 0.9 .. 1.0
        {0, 2, 10.3, 0.5, 0.5},     // twice as fast: 0.6 .. 0.8
        {0, 2, 10.5, 0, 0},         // 1.0 .. 1.2
        {-1, 0.5, 11.9, 0, 0},      // half as fast: -0.05 .. 0
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetMediaItemTakeInfo_Value(take, "D_STARTOFFS", c.offset));
        ASSERT_TRUE(SetMediaItemTakeInfo_Value(take, "D_PLAYRATE", c.rate));
        double buf[3] = {-7, -7, -7};
        ASSERT_EQ(GetMediaItemTake_Peaks(take, 10.0, c.start, 1, 1, 0, buf) & 0xFFFFF, 1)
            << "offset " << c.offset << ", start " << c.start;
        EXPECT_EQ(buf[0], c.hi) << "offset " << c.offset << ", rate " << c.rate << ", start " << c.start;
        EXPECT_EQ(buf[1], c.lo) << "offset " << c.offset << ", rate " << c.rate << ", start " << c.start;
    }
}

// An item or request that places a window nowhere a frame number can hold
// (not finite, or beyond any source) gets no points, and no number of
// frames is ever made of such a value.
TEST_F(TestHost, PeaksOfAnItemPlacedNowhereAreNone) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    const struct {
        const char* what;
        double position, offset, start, peakrate;
    } cases[] = {
        {"position NaN", nan, 0, 0, 100},
        {"position infinite", inf, 0, 0, 100},
        {"position minus infinity", -inf, 0, 0, 100},
        {"position far out", 1e300, 0, 0, 100},
        {"start offset NaN", 0, nan, 0, 100},
        {"start offset infinite", 0, inf, 0, 100},
        {"start offset minus infinity", 0, -inf, 0, 100},
        {"start offset far out", 0, -1e300, 0, 100},
        {"start time far out", 0, 0, 1e300, 100},
        {"start time NaN", 0, 0, nan, 100},
        {"peak rate infinite", 0, 0, 0, inf},
        {"peak rate tiny", 0, 0, 0, 1e-300},
    };
    const int n = 8;
    for (const auto& c : cases) {
        sim_reset(0);
        MediaItem* item = add_item(add_track(), 0.0, 1.0, stereo_.c_str());
        MediaItem_Take* take = GetActiveTake(item);
        SetMediaItemInfo_Value(item, "D_POSITION", c.position);
        SetMediaItemTakeInfo_Value(take, "D_STARTOFFS", c.offset);
        std::vector<double> buf(3 * 2 * n);
        EXPECT_EQ(GetMediaItemTake_Peaks(take, c.peakrate, c.start, 2, n, 0, buf.data()), 0) << c.what;
    }
}
