// Arrays, maps and keyed records for Python, named by handles. Every handle
// is looked up in its pool first: an unknown one gets the neutral answer and
// no action.
#include <climits>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "python/python_api.h"
#include "python/python_utility.h"
#include "support/utility.h"

namespace python_api {

namespace {

using ko_object::ko_List;
using python_utility::pyvar;

constexpr int k_text_bound = 1024;

std::string text(const char* s) {
    return s != nullptr ? std::string(s) : std::string();
}

void write_text(char* buffer, const std::string& s) {
    ko_support::strcpy(buffer, k_text_bound, s);
}

// Runs work, answering neutral when it throws.
template <class R, class Work>
R guarded(R neutral, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return neutral;
    }
}

template <class Work>
void guarded(Work work) noexcept {
    try {
        work();
    } catch (...) {
    }
}

// The value of alternative T, or T's neutral value.
template <class T>
T as(const pyvar& value) {
    const T* held = std::get_if<T>(&value);
    return held != nullptr ? *held : T{};
}

// The element at index, or null.
const pyvar* element(handle_t handle, int index) {
    const python_utility::pyvar_array* array = python_utility::find_array(handle);
    if (array == nullptr || index < 0 || static_cast<std::size_t>(index) >= array->size()) return nullptr;
    return &(*array)[static_cast<std::size_t>(index)];
}

// The entry at position in key order, or null.
const std::pair<const std::string, pyvar>* entry(handle_t handle, int position) {
    const python_utility::pyvar_map* map = python_utility::find_map(handle);
    if (map == nullptr || position < 0 || static_cast<std::size_t>(position) >= map->size()) return nullptr;
    return &*std::next(map->begin(), position);
}

template <class T>
T array_get(handle_t handle, int index) noexcept {
    return guarded(T{}, [&] {
        const pyvar* value = element(handle, index);
        return value != nullptr ? as<T>(*value) : T{};
    });
}

// The value at position, its key written into key (empty for none).
template <class T>
T map_get(handle_t handle, int position, char* key) noexcept {
    return guarded(T{}, [&] {
        const auto* found = entry(handle, position);
        write_text(key, found != nullptr ? found->first : std::string());
        return found != nullptr ? as<T>(found->second) : T{};
    });
}

void array_set(handle_t handle, pyvar value) noexcept {
    guarded([&] {
        if (python_utility::pyvar_array* array = python_utility::find_array(handle)) array->push_back(std::move(value));
    });
}

void map_set(handle_t handle, const char* key, pyvar value) noexcept {
    guarded([&] {
        if (python_utility::pyvar_map* map = python_utility::find_map(handle)) (*map)[text(key)] = std::move(value);
    });
}

void record_set(handle_t handle, const char* key, pyvar value) noexcept {
    guarded([&] {
        if (ko_List* record = python_utility::find_record(handle)) {
            record->set_value(text(key), std::move(value));
        }
    });
}

template <class T>
T record_get(handle_t handle, const char* key) noexcept {
    return guarded(T{}, [&] {
        ko_List* record = python_utility::find_record(handle);
        return record != nullptr ? as<T>(record->get_value(text(key))) : T{};
    });
}

template <class Pool>
handle_t create(Pool& pool) noexcept {
    return guarded(handle_t{0}, [&] {
        auto container = std::make_shared<typename Pool::mapped_type::element_type>();
        const auto handle = reinterpret_cast<handle_t>(container.get());
        pool.emplace(handle, std::move(container));
        return handle;
    });
}

int count(std::size_t n) {
    return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

}  // namespace

handle_t py_create_array() noexcept {
    return create(python_utility::pyvar_array_list);
}

handle_t py_create_map() noexcept {
    return create(python_utility::pyvar_map_list);
}

handle_t py_create_koList_array() noexcept {
    return guarded(handle_t{0}, [] { return ko_List::create_kolist_array(); });
}

handle_t py_create_koObj_inarray() noexcept {
    return 0;
}

void py_set_array_ptr(handle_t handle, void* value) noexcept {
    array_set(handle, value);
}
void py_set_array_int(handle_t handle, int value) noexcept {
    array_set(handle, value);
}
void py_set_array_double(handle_t handle, double value) noexcept {
    array_set(handle, value);
}
void py_set_array_bool(handle_t handle, bool value) noexcept {
    array_set(handle, value);
}
void py_set_array_string(handle_t handle, const char* value) noexcept {
    guarded([&] { array_set(handle, text(value)); });
}

void* py_get_ptr_inarray(handle_t handle, int index) noexcept {
    return guarded<void*>(nullptr, [&]() -> void* {
        if (void* value = array_get<void*>(handle, index)) return value;
        const std::vector<ko_List*>* records = python_utility::find_kolist(handle);
        if (records == nullptr || index < 0) return nullptr;
        // A peak list's records are made when the first one is asked for.
        if (python_utility::peak_array* peaks = python_utility::find_peaks(handle)) {
            if (static_cast<std::size_t>(index) >= peaks->size()) return nullptr;
            python_utility::make_records(handle, *peaks);
        }
        if (static_cast<std::size_t>(index) >= records->size()) return nullptr;
        return (*records)[static_cast<std::size_t>(index)];
    });
}
int py_get_int_inarray(handle_t handle, int index) noexcept {
    return array_get<int>(handle, index);
}
double py_get_double_inarray(handle_t handle, int index) noexcept {
    return array_get<double>(handle, index);
}
bool py_get_bool_inarray(handle_t handle, int index) noexcept {
    return array_get<bool>(handle, index);
}
void py_get_string_inarray(handle_t handle, int index, char* value) noexcept {
    guarded([&] { write_text(value, array_get<std::string>(handle, index)); });
}

void py_set_map_ptr(handle_t handle, const char* key, void* value) noexcept {
    map_set(handle, key, value);
}
void py_set_map_int(handle_t handle, const char* key, int value) noexcept {
    map_set(handle, key, value);
}
void py_set_map_double(handle_t handle, const char* key, double value) noexcept {
    map_set(handle, key, value);
}
void py_set_map_bool(handle_t handle, const char* key, bool value) noexcept {
    map_set(handle, key, value);
}
void py_set_map_string(handle_t handle, const char* key, const char* value) noexcept {
    guarded([&] { map_set(handle, key, text(value)); });
}

void* py_get_ptr_inmap(handle_t handle, int position, char* key) noexcept {
    return map_get<void*>(handle, position, key);
}
int py_get_int_inmap(handle_t handle, int position, char* key) noexcept {
    return map_get<int>(handle, position, key);
}
double py_get_double_inmap(handle_t handle, int position, char* key) noexcept {
    return map_get<double>(handle, position, key);
}
bool py_get_bool_inmap(handle_t handle, int position, char* key) noexcept {
    return map_get<bool>(handle, position, key);
}
void py_get_string_inmap(handle_t handle, int position, char* key, char* value) noexcept {
    guarded([&] { write_text(value, map_get<std::string>(handle, position, key)); });
}

void py_set_ptr_inkoObj(handle_t handle, const char* key, void* value) noexcept {
    record_set(handle, key, value);
}
void py_set_int_inkoObj(handle_t handle, const char* key, int value) noexcept {
    record_set(handle, key, value);
}
void py_set_double_inkoObj(handle_t handle, const char* key, double value) noexcept {
    record_set(handle, key, value);
}
void py_set_bool_inkoObj(handle_t handle, const char* key, bool value) noexcept {
    record_set(handle, key, value);
}
void py_set_string_inkoObj(handle_t handle, const char* key, const char* value) noexcept {
    guarded([&] { record_set(handle, key, text(value)); });
}

void py_get_key_inkoObj(handle_t handle, int position, char* key, char* type) noexcept {
    guarded([&] {
        std::pair<std::string, std::string> info;
        ko_List* record = python_utility::find_record(handle);
        // A peak record throws for a position past its present fields.
        if (record != nullptr && position >= 0 && position < record->get_size()) info = record->get_key_info(position);
        write_text(key, info.first);
        write_text(type, info.second);
    });
}
int py_get_int_inkoobj(handle_t handle, const char* key) noexcept {
    return record_get<int>(handle, key);
}
double py_get_double_inkoobj(handle_t handle, const char* key) noexcept {
    return record_get<double>(handle, key);
}
bool py_get_bool_inkoobj(handle_t handle, const char* key) noexcept {
    return record_get<bool>(handle, key);
}
void py_get_string_inkoobj(handle_t handle, const char* key, char* value) noexcept {
    guarded([&] { write_text(value, record_get<std::string>(handle, key)); });
}
void* py_get_ptr_inkoobj(handle_t handle, const char* key) noexcept {
    return record_get<void*>(handle, key);
}

int py_get_obj_size(handle_t handle) noexcept {
    return guarded(0, [&] {
        if (const auto* array = python_utility::find_array(handle)) return count(array->size());
        if (const auto* map = python_utility::find_map(handle)) return count(map->size());
        if (const auto* peaks = python_utility::find_peaks(handle)) return count(peaks->size());
        if (const auto* records = python_utility::find_kolist(handle)) return count(records->size());
        ko_List* record = python_utility::find_record(handle);
        return record != nullptr ? record->get_size() : 0;
    });
}

void py_release_obj(handle_t handle) noexcept {
    guarded([&] {
        if (python_utility::release_container(python_utility::pyvar_array_list, handle)) return;
        if (python_utility::release_container(python_utility::pyvar_map_list, handle)) return;
        if (python_utility::find_kolist(handle) != nullptr) {
            // The records of a peak list stay in memory until the array has
            // taken each out of its pool; then their block is retired.
            python_utility::peak_array keep;
            const auto peaks = python_utility::peak_array_list.find(handle);
            if (peaks != python_utility::peak_array_list.end()) {
                keep = std::move(peaks->second);
                python_utility::peak_array_list.erase(peaks);
            }
            const bool released = ko_List::release_koList(handle);
            python_utility::retire_peaks(std::move(keep.peaks));
            if (released) return;
        }
        // Only a pooled record is taken out; the erase may destroy it.
        if (ko_List* record = python_utility::find_record(handle)) record->release_inpool();
    });
}

void py_release_obj2(handle_t handle) noexcept {
    guarded([&] {
        const auto found = python_utility::pyvar_array_list.find(handle);
        if (found == python_utility::pyvar_array_list.end() || found->second == nullptr) return;
        const std::shared_ptr<python_utility::pyvar_array> array = found->second;  // alive while walked
        for (const pyvar& value : *array) {
            void* const* pointer = std::get_if<void*>(&value);
            if (pointer == nullptr) continue;
            const auto inner = reinterpret_cast<handle_t>(*pointer);
            // itself: once, below
            if (inner != handle) python_utility::release_container(python_utility::pyvar_array_list, inner);
        }
        python_utility::release_container(python_utility::pyvar_array_list, handle);
    });
}

}  // namespace python_api
