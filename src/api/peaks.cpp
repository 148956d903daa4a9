#include "api/peaks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "api/addressing.h"

namespace ko_api::peaks {

namespace {

constexpr double k_points_per_second = 1000.0;
constexpr int k_extra_type = 115;
// The host reports how many points it delivered in the low 20 bits of its
// answer, so one call asks for at most this many; a longer item is read in
// runs of this many points, one call each.
constexpr int k_delivered_mask = (1 << 20) - 1;
constexpr int k_points_per_call = k_delivered_mask;

// A sample's level in dB, to 4 decimals with halves toward +inf. Its
// magnitude is floored at 0.0001, so no level is below -80 dB, and otherwise
// rounded to 4 decimals first.
double level(double sample) {
    double magnitude = std::fabs(sample);
    magnitude = !(magnitude >= 0.0001) ? 0.0001 : std::floor(magnitude * 10000.0 + 0.5) / 10000.0;
    return std::floor(20.0 * std::log10(magnitude) * 10000.0 + 0.5) / 10000.0;
}

// Points appended to a list leave it again unless kept, so a list whose
// filling fails, by a failure or an exception, holds what it held before.
class appended {
public:
    explicit appended(std::vector<point>& list) : list_(list), before_(list.size()) {}
    appended(const appended&) = delete;
    appended& operator=(const appended&) = delete;
    ~appended() {
        if (!kept_) list_.resize(before_);
    }
    // Room for more points; a list that keeps growing grows geometrically.
    void make_room(std::size_t more) {
        const std::size_t needed = list_.size() + more;
        if (needed > list_.capacity()) list_.reserve(std::max(needed, 2 * list_.capacity()));
    }
    void keep() { kept_ = true; }

private:
    std::vector<point>& list_;
    std::size_t before_;
    bool kept_ = false;
};

result<bool> append_points(MediaItem* item, std::vector<point>& out) {
    MediaItem_Take* take = GetActiveTake(item);
    KO_REQUIRE(take != nullptr, TAKE_NOT_FOUND);
    const double position = GetMediaItemInfo_Value(item, "D_POSITION");
    const double length = GetMediaItemInfo_Value(item, "D_LENGTH");
    // One point per millisecond, the length rounded to whole milliseconds;
    // a list longer than the bound is refused before anything is made.
    const double wanted = std::floor(length / 0.001 + 0.5);
    KO_REQUIRE(!(wanted > k_points_limit), PEAK_LIST_TOO_LONG);
    const int points = to_int(wanted);
    KO_REQUIRE(points > 0, PEAKS_NOT_AVAILABLE);

    // The host writes a run's maxima first, then its minima; it may use a
    // third part of the buffer for itself.
    const int run = std::min(points, k_points_per_call);
    std::vector<double> buffer(3 * static_cast<std::size_t>(run));
    appended added(out);
    for (int first = 0; first < points; first += run) {
        const int count = std::min(run, points - first);
        if (first > 0) std::fill(buffer.begin(), buffer.end(), 0.0);
        const int answer = GetMediaItemTake_Peaks(take, k_points_per_second, position + first / k_points_per_second, 1,
                                                  count, k_extra_type, buffer.data());
        KO_REQUIRE((answer & k_delivered_mask) != 0, PEAKS_NOT_AVAILABLE);
        if (first == 0) added.make_room(static_cast<std::size_t>(points));
        for (int k = 0; k < count; ++k) {
            out.push_back({(first + k) * 0.001, level(buffer[k]), level(buffer[count + k])});
        }
    }
    added.keep();
    return true;
}

}  // namespace

bool item_points(MediaItem* item, std::vector<point>& out) noexcept {
    return address::item_form<bool>(item, [&](MediaItem* live) { return append_points(live, out); });
}

bool index_points(ReaProject* projID, int itemID, std::vector<point>& out) noexcept {
    return address::index_form<&GetMediaItem, bool>(projID, itemID,
                                                    [&](MediaItem* live) { return append_points(live, out); });
}

bool selected_points(ReaProject* projID, int selectItemID, std::vector<point>& out) noexcept {
    return address::index_form<&GetSelectedMediaItem, bool>(projID, selectItemID,
                                                            [&](MediaItem* live) { return append_points(live, out); });
}

}  // namespace ko_api::peaks
