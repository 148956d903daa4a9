#include "published/ko_Peak.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace ko_object {

namespace {

// The field of a key, or null for a key that names none.
ko_Peak::field* find(ko_Peak& record, std::string_view key) {
    for (const ko_Peak::key_member& k : ko_Peak::keys()) {
        if (key == k.key) return &(record.*k.member);
    }
    return nullptr;
}

}  // namespace

const ko_Peak::key_member (&ko_Peak::keys())[6] {
    static const key_member table[6] = {
        {"Time", &ko_Peak::Time},           {"MaxPeak", &ko_Peak::MaxPeak}, {"MinPeak", &ko_Peak::MinPeak},
        {"Frequency", &ko_Peak::Frequency}, {"Pos", &ko_Peak::Pos},         {"PointVol", &ko_Peak::PointVol},
    };
    return table;
}

namespace {

// The six holders of one record in one allocation with their shared count.
// The block is itself the first holder, so one field takes over the block's
// own reference and only the other five add one each.
struct six_holders : ko_Peak::holder {
    ko_Peak::holder others[5];
};

}  // namespace

ko_Peak::ko_Peak() {
    std::shared_ptr<six_holders> block = std::make_shared<six_holders>();
    const key_member* k = keys();
    for (ko_Peak::holder& other : block->others) this->*(++k)->member = field(block, &other);
    this->*keys()[0].member = std::move(block);
}

ko_Peak::ko_Peak(group& from) {
    if (from.used_ == group::records_per_block) {
        auto block = std::make_shared<std::array<holder, 6 * group::records_per_block>>();
        from.block_ = field(block, block->data());
        from.used_ = 0;
    }
    holder* next = from.block_.get() + 6 * from.used_++;
    for (const key_member& k : keys()) this->*k.member = field(from.block_, next++);
}

void ko_Peak::release_inpool() {
    const std::uint64_t key = handle;  // the erase may destroy this record
    pool.erase(key);
}

std::pair<std::string, std::string> ko_Peak::get_key_info(int position) {
    if (position >= 0) {
        int present = 0;
        for (const key_member& k : keys()) {
            if (!(this->*k.member)->is_set) continue;
            if (present++ == position) return {k.key, "double"};
        }
    }
    throw std::out_of_range("out of range");
}

int ko_Peak::get_size() {
    int present = 0;
    for (const key_member& k : keys()) present += (this->*k.member)->is_set ? 1 : 0;
    return present;
}

pyvar ko_Peak::get_value(std::string key) {
    if (const field* f = find(*this, key)) return (*f)->value;
    return 0;
}

void ko_Peak::set_value(std::string key, pyvar value) {
    const double* number = std::get_if<double>(&value);
    if (number == nullptr) return;
    if (const field* f = find(*this, key)) (*f)->value = *number;
}

}  // namespace ko_object
