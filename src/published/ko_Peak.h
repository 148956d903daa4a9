// The peak record: one point of an item's peak envelope, a time and the
// levels at that time, with room for three more numbers. The whole keyed
// interface serves it, except the JSON form, which is null.
//
// A peak list keeps one record per millisecond of an item, so a record is
// kept small: its six holders live in one allocation, and each field is an
// aliasing shared pointer into it. Records made in numbers take their holders
// from a group, which puts the holders of several records in one allocation.
// Either way a holder is shared by every record that copies it.
#pragma once

#include "published/ko_List.h"

namespace ko_object {

class KO_EXPORT ko_Peak final : public ko_List {
public:
    using holder = ko_LitsItem_inner<double>;
    using field = std::shared_ptr<holder>;

    // Holders for records made in numbers: one allocation serves the
    // records_per_block records made from the group one after another, and
    // goes with the last record that uses any of its holders.
    class group {
    public:
        static constexpr int records_per_block = 16;

    private:
        friend class ko_Peak;
        std::shared_ptr<holder> block_;  // the block's first holder
        int used_ = records_per_block;   // records made from the current block
    };

    // Six holders, 0.0 and absent.
    ko_Peak();
    // The same, the holders taken from the group.
    explicit ko_Peak(group& from);
    // A copy shares the source's holders, so a change made through either
    // record is seen by both. Like every record, a copy has its own handle;
    // assignment keeps the target's.
    ko_Peak(const ko_Peak& other) noexcept = default;
    ko_Peak& operator=(const ko_Peak& other) noexcept = default;
    ~ko_Peak() = default;

    void pushvalue(lua_State* L) const override;
    void set_value_from_luatable(lua_State* L, int index) override;
    // Leaves ko_Peak::pool, which may destroy this record.
    void release_inpool() override;
    // The present field at position, counting present fields only; a position
    // outside 0 .. get_size() - 1 throws std::out_of_range("out of range").
    std::pair<std::string, std::string> get_key_info(int position) override;
    // The number of present fields.
    int get_size() override;
    // The field's number (present or not) as a double; int 0 for other keys.
    pyvar get_value(std::string key) override;
    // Stores a double under one of the keys; presence is left as it is.
    // Other keys and other alternatives are ignored.
    void set_value(std::string key, pyvar value) override;

    field Time;
    field MaxPeak;
    field MinPeak;
    field Frequency;
    field Pos;
    field PointVol;

    // The fields with their keys, in order. A static table: walking it
    // allocates nothing.
    struct key_member {
        const char* key;
        field ko_Peak::*member;
    };
    static const key_member (&keys())[6];

    // Peak records handed to scripts, by handle.
    static inline std::map<std::uint64_t, std::shared_ptr<ko_Peak>> pool;
};

}  // namespace ko_object
