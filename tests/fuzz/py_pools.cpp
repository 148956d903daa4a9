// The Python functions that work on handles: arrays, maps, keyed-record
// arrays and peak records, driven by a small bytecode. Each instruction is an
// operation byte followed by its operands; handles are taken from those the
// program made or was given back, a few bytes off them, or any number.
// Every handle the program made is released at its end, after which the
// pools hold what they held before it.
#include <set>

#include "fuzz_common.h"
#include "python/python_api.h"
#include "python/python_utility.h"

using namespace ko_fuzz;
using python_api::handle_t;
namespace py = python_api;

namespace {

constexpr int k_text_bound = 1024;

struct Program {
    Input& in;
    Host& host;
    std::vector<handle_t> made;    // made by the program: released at the end
    std::vector<handle_t> handed;  // pointers the functions gave back

    handle_t handle() {
        const std::uint8_t pick = in.byte();
        const std::vector<handle_t>& from = (pick & 1) != 0 || handed.empty() ? made : handed;
        switch (pick >> 5) {
            case 0:
                return 0;
            case 1:
                return static_cast<handle_t>(in.u64());
            case 2: {
                if (from.empty()) return static_cast<handle_t>(in.u32());
                const auto offset = static_cast<std::int8_t>(in.byte());
                return from[in.byte() % from.size()] + static_cast<handle_t>(static_cast<std::int64_t>(offset));
            }
            default:
                return from.empty() ? 0 : from[in.byte() % from.size()];
        }
    }

    // A key: one of a record's or a map's own, or any text.
    std::string key() {
        static const char* const keys[] = {"Time", "MaxPeak", "MinPeak", "Frequency", "Pos", "PointVol", "", "a", "b"};
        const std::uint8_t pick = in.byte();
        if (pick < 200) return keys[pick % (sizeof keys / sizeof keys[0])];
        return in.text(40);
    }

    void* pointer() {
        if (in.flag()) return reinterpret_cast<void*>(static_cast<std::uintptr_t>(handle()));
        return host.pointer(in);
    }

    void took(void* p) {
        if (p != nullptr) handed.push_back(reinterpret_cast<handle_t>(p));
    }

    // A text buffer of the 1024 bytes the functions may fill, exactly.
    struct Text {
        std::vector<char> bytes = std::vector<char>(k_text_bound, '\x5A');
        char* data() { return bytes.data(); }
        void check() const { KO_FUZZ_CHECK(std::memchr(bytes.data(), '\0', bytes.size()) != nullptr); }
    };

    void step() {
        const std::uint8_t op = in.byte();
        switch (op % 40) {
            case 0:
                made.push_back(py::py_create_array());
                break;
            case 1:
                made.push_back(py::py_create_map());
                break;
            case 2:
                made.push_back(py::py_create_koList_array());
                break;
            case 3:
                KO_FUZZ_CHECK(py::py_create_koObj_inarray() == 0);
                break;
            case 4: {
                const handle_t h = handle();
                py::py_set_array_ptr(h, pointer());
                break;
            }
            case 5: {
                const handle_t h = handle();
                py::py_set_array_int(h, in.integer());
                break;
            }
            case 6: {
                const handle_t h = handle();
                py::py_set_array_double(h, in.number());
                break;
            }
            case 7: {
                const handle_t h = handle();
                py::py_set_array_bool(h, in.flag());
                break;
            }
            case 8: {
                const handle_t h = handle();
                py::py_set_array_string(h, in.text().c_str());
                break;
            }
            case 9: {
                const handle_t h = handle();
                took(py::py_get_ptr_inarray(h, in.integer()));
                break;
            }
            case 10: {
                const handle_t h = handle();
                (void)py::py_get_int_inarray(h, in.integer());
                break;
            }
            case 11: {
                const handle_t h = handle();
                (void)py::py_get_double_inarray(h, in.integer());
                break;
            }
            case 12: {
                const handle_t h = handle();
                (void)py::py_get_bool_inarray(h, in.integer());
                break;
            }
            case 13: {
                const handle_t h = handle();
                Text value;
                py::py_get_string_inarray(h, in.integer(), value.data());
                value.check();
                break;
            }
            case 14: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_map_ptr(h, k.c_str(), pointer());
                break;
            }
            case 15: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_map_int(h, k.c_str(), in.integer());
                break;
            }
            case 16: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_map_double(h, k.c_str(), in.number());
                break;
            }
            case 17: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_map_bool(h, k.c_str(), in.flag());
                break;
            }
            case 18: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_map_string(h, k.c_str(), in.text().c_str());
                break;
            }
            case 19:
            case 20:
            case 21:
            case 22:
            case 23: {
                const handle_t h = handle();
                const int position = in.integer();
                Text k;
                switch (op % 40) {
                    case 19:
                        took(py::py_get_ptr_inmap(h, position, k.data()));
                        break;
                    case 20:
                        (void)py::py_get_int_inmap(h, position, k.data());
                        break;
                    case 21:
                        (void)py::py_get_double_inmap(h, position, k.data());
                        break;
                    case 22:
                        (void)py::py_get_bool_inmap(h, position, k.data());
                        break;
                    default: {
                        Text value;
                        py::py_get_string_inmap(h, position, k.data(), value.data());
                        value.check();
                    }
                }
                k.check();
                break;
            }
            case 24: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_ptr_inkoObj(h, k.c_str(), pointer());
                break;
            }
            case 25: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_int_inkoObj(h, k.c_str(), in.integer());
                break;
            }
            case 26: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_double_inkoObj(h, k.c_str(), in.number());
                break;
            }
            case 27: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_bool_inkoObj(h, k.c_str(), in.flag());
                break;
            }
            case 28: {
                const handle_t h = handle();
                const std::string k = key();
                py::py_set_string_inkoObj(h, k.c_str(), in.text().c_str());
                break;
            }
            case 29: {
                const handle_t h = handle();
                Text k, type;
                py::py_get_key_inkoObj(h, in.integer(), k.data(), type.data());
                k.check();
                type.check();
                break;
            }
            case 30:
            case 31:
            case 32:
            case 33:
            case 34: {
                const handle_t h = handle();
                const std::string k = key();
                switch (op % 40) {
                    case 30:
                        (void)py::py_get_int_inkoobj(h, k.c_str());
                        break;
                    case 31:
                        (void)py::py_get_double_inkoobj(h, k.c_str());
                        break;
                    case 32:
                        (void)py::py_get_bool_inkoobj(h, k.c_str());
                        break;
                    case 33:
                        took(py::py_get_ptr_inkoobj(h, k.c_str()));
                        break;
                    default: {
                        Text value;
                        py::py_get_string_inkoobj(h, k.c_str(), value.data());
                        value.check();
                    }
                }
                break;
            }
            case 35:
                KO_FUZZ_CHECK(py::py_get_obj_size(handle()) >= 0);
                break;
            case 36:
                py::py_release_obj(handle());
                break;
            case 37:
                py::py_release_obj2(handle());
                break;
            case 38: {
                auto* item = static_cast<MediaItem*>(host.pointer(in, Kind::item));
                const handle_t peaks = py::py_GetMediaItemPeakList(item);
                if (peaks != 0) made.push_back(peaks);
                break;
            }
            default: {
                const handle_t h = handle();
                const std::size_t room = in.byte();
                const int capacity = in.flag() ? static_cast<int>(room) : in.integer();
                std::vector<double> out(room);
                const int copied =
                    py::py_read_peaks(h, capacity <= static_cast<int>(room) ? out.data() : nullptr, capacity);
                KO_FUZZ_CHECK(copied >= 0 && (copied == 0 || 3 * copied <= capacity));
                break;
            }
        }
    }
};

struct Sizes {
    std::size_t arrays, maps, kolists, records, peak_lists;
    bool operator==(const Sizes& o) const {
        return arrays == o.arrays && maps == o.maps && kolists == o.kolists && records == o.records &&
               peak_lists == o.peak_lists;
    }
};

Sizes pool_sizes() {
    return {python_utility::pyvar_array_list.size(), python_utility::pyvar_map_list.size(),
            ko_object::ko_List::koList_pool.size(), ko_object::ko_Peak::pool.size(),
            python_utility::peak_array_list.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = Host::get();
    const Sizes before = pool_sizes();
    Input in(data, size);
    Program program{in, host, {}, {}};
    for (int steps = 0; !in.empty() && steps < 256; ++steps) program.step();

    // Released in the order made; a handle released already is unknown now
    // and released again harmlessly.
    for (handle_t h : program.made) py::py_release_obj(h);
    for (handle_t h : program.made) py::py_release_obj(h);
    // Peak lists released are forgotten at the next peak list.
    if (py::py_GetMediaItemPeakList(nullptr) != 0) std::abort();
    KO_FUZZ_CHECK(pool_sizes() == before);
    return 0;
}
