#include "python/python_utility.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>

#include "published/peak_list.h"

namespace python_utility {

using ko_object::ko_List;
using ko_object::ko_Peak;

std::map<handle_t, std::shared_ptr<pyvar_array>> pyvar_array_list;
std::map<handle_t, std::shared_ptr<pyvar_map>> pyvar_map_list;
std::map<handle_t, peak_array> peak_array_list;

namespace {

template <class Pool>
auto* find_in(Pool& pool, handle_t handle) noexcept {
    const auto found = pool.find(handle);
    return found != pool.end() ? found->second.get() : nullptr;
}

}  // namespace

pyvar_array* find_array(handle_t handle) noexcept {
    return find_in(pyvar_array_list, handle);
}

pyvar_map* find_map(handle_t handle) noexcept {
    return find_in(pyvar_map_list, handle);
}

std::vector<ko_List*>* find_kolist(handle_t handle) noexcept {
    return find_in(ko_List::koList_pool, handle);
}

ko_List* find_record(handle_t handle) noexcept {
    return find_in(ko_Peak::pool, handle);
}

peak_array* find_peaks(handle_t handle) noexcept {
    const auto found = peak_array_list.find(handle);
    if (found == peak_array_list.end()) return nullptr;
    const auto pooled = ko_List::koList_pool.find(handle);
    if (pooled == ko_List::koList_pool.end() || pooled->second == nullptr) return nullptr;
    // the same array, not a newer one at the address of a released one
    if (pooled->second != found->second.list.lock()) return nullptr;
    return &found->second;
}

void make_records(handle_t handle, peak_array& array) {
    if (array.peaks != nullptr) return;
    const std::shared_ptr<std::vector<ko_List*>> list = ko_List::koList_pool.at(handle);
    auto peaks = std::make_shared<std::vector<ko_Peak>>();
    ko_object::append_records(array.points, *peaks);
    list->reserve(peaks->size());  // the one step that may fail, before any record is entered
    std::size_t entered = 0;
    try {
        // The records lie one after another in the vector, so their handles
        // ascend and no other record's handle falls between them: each one
        // goes in right after the one before.
        auto next = peaks->empty() ? ko_Peak::pool.end() : ko_Peak::pool.lower_bound(peaks->front().handle);
        for (ko_Peak& record : *peaks) {
            next = std::next(ko_Peak::pool.emplace_hint(next, record.handle, std::shared_ptr<ko_Peak>(peaks, &record)));
            ++entered;
        }
    } catch (...) {
        for (std::size_t i = 0; i < entered; ++i) ko_Peak::pool.erase((*peaks)[i].handle);
        throw;
    }
    // filled in place: the published list type's growth would be exported
    // by a build that does not inline it
    list->resize(peaks->size());
    for (std::size_t i = 0; i < peaks->size(); ++i) (*list)[i] = &(*peaks)[i];
    array.peaks = std::move(peaks);
    std::vector<ko_api::peaks::point>().swap(array.points);
}

void retire_peaks(std::shared_ptr<std::vector<ko_Peak>> peaks) noexcept {
    if (peaks == nullptr || peaks.use_count() != 1) return;  // still listed elsewhere: not released
    const void* block = peaks->data();
    const std::size_t bytes = peaks->capacity() * sizeof(ko_Peak);
    peaks->clear();  // the records go, their block stays
    ko_support::retire(std::move(peaks), block, bytes);
}

void forget_released_peaks() noexcept {
    for (auto at = peak_array_list.begin(); at != peak_array_list.end();) {
        at = at->second.list.expired() ? peak_array_list.erase(at) : std::next(at);
    }
}

handle_t pool_points(std::vector<ko_api::peaks::point> points) {
    const handle_t handle = ko_List::create_kolist_array();
    try {
        const std::shared_ptr<std::vector<ko_List*>> list = ko_List::koList_pool.at(handle);
        peak_array_list[handle] = peak_array{list, std::move(points), nullptr};
    } catch (...) {
        peak_array_list.erase(handle);
        ko_List::koList_pool.erase(handle);
        throw;
    }
    return handle;
}

std::string array_to_typeJson(const std::vector<MediaItem*>& items) {
    static constexpr std::string_view k_open = "{\"MediaItem*\":";
    std::string text;
    text.reserve(2 + items.size() * (k_open.size() + 22));
    text += '[';
    char digits[20];
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) text += ',';
        text += k_open;
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(items[i]));
        text.append(digits, std::to_chars(digits, digits + sizeof digits, address).ptr);
        text += '}';
    }
    text += ']';
    return text;
}

}  // namespace python_utility
