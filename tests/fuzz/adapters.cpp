// The script adapters __vararg_<Name>(arglist, numparms) of every catalogue
// row, called the way REAPER calls them with random slot arrays: any count of
// slots (exactly that many allocated, so a read past them is caught), and in
// each slot what its parameter type allows a caller to put there.
//
// - int and bool slots: any bits; a buffer's size is never more than the
//   buffer holds;
// - double slots: the address of a double holding any value (rarely null);
// - int*, bool*, double* and char* slots: the address of a variable or of a
//   buffer of random size, or null;
// - const char* slots: a NUL-terminated text;
// - handle slots (projects, tracks, items, takes, sources, arrays): anything
//   at all, live handles, gone ones, numbers that name nothing.
//
// Input: per call, a row chooser, a slot count chooser and the slot bytes.
#include <memory>

#include "api/catalogue.h"
#include "fuzz_common.h"

using namespace ko_fuzz;

namespace {

using adapter_fn = void* (*)(void**, int) noexcept;

enum class Slot { integer, size, flag, number, int_out, bool_out, double_out, buffer, text, handle };

struct Row {
    std::string name;
    adapter_fn call;
    std::vector<Slot> slots;
    std::vector<Kind> kinds;  // for handle slots
    bool double_result;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && part.back() == ' ') part.pop_back();
        out.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> out;
        for (const ko_registry::catalogue_row& row : ko_api::catalogue()) {
            Row r;
            r.name = row.name;
            std::memcpy(&r.call, &row.record.vararg_func, sizeof r.call);
            r.double_result = row.code_return_type == "double";
            const std::vector<std::string> types = split(row.code_param_types);
            const std::vector<std::string> names = split(row.record.param_names);
            for (std::size_t i = 0; i < types.size(); ++i) {
                const std::string& t = types[i];
                const std::string name = i < names.size() ? names[i] : std::string();
                const bool after_buffer = i > 0 && r.slots.back() == Slot::buffer;
                Kind kind = Kind::any;
                Slot slot = Slot::handle;
                if (t == "int") {
                    slot = after_buffer || (name.size() > 3 && name.compare(name.size() - 3, 3, "_sz") == 0)
                               ? Slot::size
                               : Slot::integer;
                } else if (t == "bool") {
                    slot = Slot::flag;
                } else if (t == "double") {
                    slot = Slot::number;
                } else if (t == "int*") {
                    slot = Slot::int_out;
                } else if (t == "bool*") {
                    slot = Slot::bool_out;
                } else if (t == "double*") {
                    slot = Slot::double_out;
                } else if (t == "char*") {
                    slot = Slot::buffer;
                } else if (t == "const char*") {
                    slot = Slot::text;
                } else if (t == "ReaProject*") {
                    kind = Kind::project;
                } else if (t == "MediaTrack*") {
                    kind = Kind::track;
                } else if (t == "MediaItem*") {
                    kind = Kind::item;
                } else if (t == "MediaItem_Take*") {
                    kind = Kind::take;
                } else if (t == "PCM_source*") {
                    kind = Kind::source;
                }
                r.slots.push_back(slot);
                r.kinds.push_back(kind);
            }
            out.push_back(std::move(r));
        }
        if (out.empty()) fail("empty catalogue", __FILE__, __LINE__);
        return out;
    }();
    return table;
}

void* bits(std::uint64_t value) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(value));
}

// Storage for one call: every variable and buffer its own allocation, so a
// write past one is caught.
struct Storage {
    std::vector<std::unique_ptr<double>> doubles;
    std::vector<std::unique_ptr<int>> ints;
    std::vector<std::unique_ptr<bool>> flags;
    std::vector<std::unique_ptr<char[]>> buffers;
    std::vector<std::string> texts;

    template <class T>
    T* keep(std::vector<std::unique_ptr<T>>& list, T value) {
        list.push_back(std::make_unique<T>(value));
        return list.back().get();
    }
};

std::string text_for(Input& in, Host& host) {
    static const char* const words[] = {"", "WAVE", "wave", "MIDI", "FLAC", "MP3", "VORBIS", "EMPTY", "*", "."};
    const std::uint8_t pick = in.byte();
    if (pick < 64) return words[pick % (sizeof words / sizeof words[0])];
    if (pick < 128) return host.path(pick);
    return in.text(300);
}

void call(Input& in, Host& host) {
    const std::vector<Row>& all = rows();
    const Row& row = all[in.u16() % all.size()];
    const int declared = static_cast<int>(row.slots.size()) + (row.double_result ? 1 : 0);

    int numparms = declared;
    const std::uint8_t count_pick = in.byte();
    if (count_pick >= 224) numparms = declared - 1 - count_pick % 4;  // too few
    if (count_pick >= 248) numparms = declared + 1 + count_pick % 3;  // more than declared
    if (count_pick == 255) numparms = static_cast<int>(in.u32());     // anything
    const bool null_arglist = in.byte() == 255;
    // As many slots as the caller says it passes, up to what the row reads.
    const int allocated = numparms < 0 ? 0 : numparms > declared + 3 ? declared + 3 : numparms;

    Storage storage;
    std::vector<void*> slots;
    int last_buffer = 0;
    for (std::size_t i = 0; i < row.slots.size(); ++i) {
        void* slot = nullptr;
        switch (row.slots[i]) {
            case Slot::integer:
                slot = in.flag() ? bits(static_cast<std::uint32_t>(in.integer())) : bits(in.u64());
                break;
            case Slot::size: {
                // The low 32 bits are the size; the high bits anything.
                const std::uint8_t pick = in.byte();
                int size = last_buffer;
                if (pick < 64)
                    size = pick % (last_buffer + 1);
                else if (pick < 96)
                    size = -static_cast<int>(pick % 3) - 1;
                else if (pick < 100)
                    size = std::numeric_limits<int>::min();
                const std::uint64_t high = in.flag() ? static_cast<std::uint64_t>(in.u32()) << 32 : 0;
                slot = bits(high | static_cast<std::uint32_t>(size));
                break;
            }
            case Slot::flag:
                slot = bits(in.flag() ? in.u64() : 0);
                break;
            case Slot::number:
                slot = in.byte() == 255 ? nullptr : storage.keep(storage.doubles, in.number());
                break;
            case Slot::int_out:
                slot = in.byte() >= 224 ? nullptr : storage.keep(storage.ints, -7);
                break;
            case Slot::bool_out:
                slot = in.byte() >= 224 ? nullptr : storage.keep(storage.flags, true);
                break;
            case Slot::double_out:
                slot = in.byte() >= 224 ? nullptr : storage.keep(storage.doubles, -7.0);
                break;
            case Slot::buffer: {
                static const int sizes[] = {0, 1, 2, 3, 4, 5, 8, 16, 64, 1024, 4096};
                const std::uint8_t pick = in.byte();
                if (pick >= 240) {
                    last_buffer = 4096;  // null: no buffer, whatever size follows
                    slot = nullptr;
                    break;
                }
                last_buffer = sizes[pick % (sizeof sizes / sizeof sizes[0])];
                storage.buffers.push_back(std::make_unique<char[]>(static_cast<std::size_t>(last_buffer)));
                std::memset(storage.buffers.back().get(), 'x', static_cast<std::size_t>(last_buffer));
                slot = storage.buffers.back().get();
                break;
            }
            case Slot::text: {
                storage.texts.push_back(text_for(in, host));
                slot = storage.texts.back().data();
                break;
            }
            case Slot::handle:
                slot = host.pointer(in, row.kinds[i]);
                break;
        }
        slots.push_back(slot);
    }
    if (row.double_result) slots.push_back(in.byte() == 255 ? nullptr : storage.keep(storage.doubles, -7.0));
    while (static_cast<int>(slots.size()) < allocated) slots.push_back(bits(in.u64()));
    slots.resize(static_cast<std::size_t>(allocated));

    // Exactly the slots passed, on the heap.
    std::unique_ptr<void*[]> arglist;
    if (allocated > 0) {
        arglist = std::make_unique<void*[]>(static_cast<std::size_t>(allocated));
        std::copy(slots.begin(), slots.end(), arglist.get());
    }
    void** passed = null_arglist ? nullptr : arglist.get();
    (void)row.call(passed, numparms);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Host& host = Host::get();
    host.build();
    Input in(data, size);
    for (int calls = 0; !in.empty() && calls < 8; ++calls) {
        call(in, host);
        // No value that is not a finite number is ever written.
        KO_FUZZ_CHECK(sim_nonfinite_count() == 0);
    }
    return 0;
}
