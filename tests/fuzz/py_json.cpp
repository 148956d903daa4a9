// The Python list functions with arbitrary bytes as their JSON text: bulk
// selection from an item list, bulk insertion from a path list, and the item
// lists they write back into buffers of every size.
//
// Input: an operation byte, a few bytes of numbers and sizes, then the text.
// The text is passed as it is; when it holds a '$' it is passed a second
// time with "$0".."$9" replaced by the addresses of live items (or of one
// that is gone), "$T" by the path of an audio file and "$P" by other paths.
#include <nlohmann/json.hpp>

#include "fuzz_common.h"
#include "python/python_api.h"

using namespace ko_fuzz;

namespace {

std::string substitute(const std::string& text, Host& host) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '$' && next >= '0' && next <= '9') {
            const auto n = static_cast<std::size_t>(next - '0');
            void* item = n < host.items.size() ? host.items[n] : host.dead.front();
            out += std::to_string(reinterpret_cast<std::uintptr_t>(item));
            ++i;
        } else if (text[i] == '$' && next == 'T') {
            out += host.tone;
            ++i;
        } else if (text[i] == '$' && next == 'P') {
            out += host.path(static_cast<std::uint8_t>(i));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A buffer of the size a caller says it has, with guard bytes after it that
// nothing may touch.
class Buffer {
public:
    explicit Buffer(int size) : size_(size), bytes_(static_cast<std::size_t>(size > 0 ? size : 0) + k_guard, '\x5A') {}
    char* data() { return bytes_.data(); }
    int size() const { return size_; }
    // What the function wrote: nothing past the size, a NUL inside it.
    std::string checked() const {
        const std::size_t n = static_cast<std::size_t>(size_ > 0 ? size_ : 0);
        for (std::size_t i = n; i < bytes_.size(); ++i) KO_FUZZ_CHECK(bytes_[i] == '\x5A');
        if (n == 0) return {};
        const void* end = std::memchr(bytes_.data(), '\0', n);
        KO_FUZZ_CHECK(end != nullptr);
        return std::string(bytes_.data());
    }

private:
    static constexpr std::size_t k_guard = 32;
    int size_;
    std::vector<char> bytes_;
};

// A buffer size: mostly one that holds the list, sometimes a small or
// nonsensical one.
int buffer_size(Input& in) {
    const std::uint8_t pick = in.byte();
    if (pick < 128) return 1 << 16;
    if (pick < 240) return pick - 128 - 2;  // -2 .. 109
    return static_cast<int>(in.u16()) - 0x8000;
}

// An item list written into a buffer large enough: JSON, an array of
// {"MediaItem*": address}, each address a live item of the host (or 0 for
// a file the host inserted nothing for).
void check_item_list(const std::string& text, int size, bool holes_allowed) {
    if (size < (1 << 16)) return;
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    KO_FUZZ_CHECK(list.is_array());
    for (const auto& element : list) {
        KO_FUZZ_CHECK(element.is_object() && element.size() == 1 && element.contains("MediaItem*"));
        const auto& address = element["MediaItem*"];
        KO_FUZZ_CHECK(address.is_number_unsigned());
        auto* item = reinterpret_cast<MediaItem*>(static_cast<std::uintptr_t>(address.get<std::uint64_t>()));
        KO_FUZZ_CHECK(ValidatePtr(item, "MediaItem*") || (holes_allowed && item == nullptr));
    }
}

void run(Input& in, const std::string& text, std::uint8_t op, Host& host) {
    switch (op % 4) {
        case 0: {
            python_api::py_SelectMediaItems(text.c_str(), in.flag());
            break;
        }
        case 1: {
            auto* track = static_cast<MediaTrack*>(host.pointer(in, Kind::track));
            const double start = in.number();
            const double interval = in.number();
            const int unit = in.integer();
            Buffer out(buffer_size(in));
            python_api::py_InsertMediaItems(track, text.c_str(), start, interval, unit, out.data(), out.size());
            check_item_list(out.checked(), out.size(), true);
            break;
        }
        case 2: {
            // The list of every item, given back for selection: all selected.
            Buffer out(1 << 16);
            python_api::py_GetMediaItemList(nullptr, out.data(), out.size());
            const std::string listed = out.checked();
            check_item_list(listed, out.size(), false);
            python_api::py_SelectMediaItems(listed.c_str(), true);
            KO_FUZZ_CHECK(CountSelectedMediaItems(nullptr) == CountMediaItems(nullptr));
            python_api::py_SelectMediaItems(text.c_str(), false);
            break;
        }
        default: {
            auto* project = static_cast<ReaProject*>(host.pointer(in, Kind::project));
            const int index = in.integer();
            Buffer out(buffer_size(in));
            switch (in.byte() % 4) {
                case 0:
                    python_api::py_GetMediaItemList(project, out.data(), out.size());
                    break;
                case 1:
                    python_api::py_GetSelectedMediaItemList(project, out.data(), out.size());
                    break;
                case 2:
                    python_api::py_GetTrackMediaItemList(project, index, out.data(), out.size());
                    break;
                default:
                    python_api::py_GetSelectedTrackMediaItemList(project, index, out.data(), out.size());
                    break;
            }
            check_item_list(out.checked(), out.size(), false);
            python_api::py_SelectMediaItems(text.c_str(), true);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = Host::get();
    host.build();
    Input in(data, size);
    const std::uint8_t op = in.byte();
    std::uint8_t params[12];
    for (std::uint8_t& b : params) b = in.byte();
    const std::string text = in.rest();

    Input first(params, sizeof params);
    run(first, text, op, host);
    if (text.find('$') != std::string::npos) {
        Input second(params, sizeof params);
        run(second, substitute(text, host), op, host);
    }
    // Nothing the functions write is ever a NaN or an infinity.
    KO_FUZZ_CHECK(sim_nonfinite_count() == 0);
    return 0;
}
