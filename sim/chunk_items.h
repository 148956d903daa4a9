// Items in state chunks: what the host keeps of the lines it does not model,
// an item written as REAPER's project files write it, and a chunk read into
// a plan that is checked whole before it is applied. reaper_functions_chunks.cpp
// builds tracks and REAPER's functions on it.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/chunk_text.h"
#include "sim/model.h"

namespace ko_sim::chunk {

// Lines of a chunk the model does not hold, each with the modelled line it
// followed ("" for the start of its part).
struct Kept {
    std::vector<std::pair<std::string, Node>> lines;
    const void* source = nullptr;    // a take's source when its block was set
    std::vector<Node> source_lines;  // that block's lines besides FILE
};

// Writes a part's modelled lines, each followed by what was kept after it;
// kept lines whose line is no longer written close the part.
class PartWriter {
public:
    PartWriter(std::string& out, int depth, const Kept* k) : out_(out), depth_(depth), k_(k) {
        if (k_ != nullptr) used_.assign(k_->lines.size(), false);
        after("");
    }
    void line(const char* key, const std::string& text) {
        out_.append(size_t(depth_) * 2, ' ');
        out_ += text;
        out_ += '\n';
        after(key);
    }
    void block(const char* key, const Node& node) {
        emit(out_, node, depth_);
        after(key);
    }
    void finish() {
        if (k_ == nullptr) return;
        for (size_t i = 0; i < k_->lines.size(); ++i) {
            if (!used_[i]) emit(out_, k_->lines[i].second, depth_);
        }
    }

private:
    void after(const char* key) {
        if (k_ == nullptr) return;
        for (size_t i = 0; i < k_->lines.size(); ++i) {
            if (!used_[i] && k_->lines[i].first == key) {
                emit(out_, k_->lines[i].second, depth_);
                used_[i] = true;
            }
        }
    }
    std::string& out_;
    int depth_;
    const Kept* k_;
    std::vector<bool> used_;
};

// A value to store in an item (take < 0) or a take, by parameter index.
struct Set {
    int take;
    int index;
    double value;
};

struct TakePlan {
    std::string name;
    bool has_name = false;
    std::string guid;
    std::string file;  // a source file other than the take's, or empty
    bool has_source_block = false;
    std::vector<Node> source_lines;
    Kept kept;
};

struct ItemPlan {
    std::vector<Set> sets;
    bool has_sel = false;
    bool sel = false;
    std::string guid;
    bool has_notes = false;
    std::string notes;
    int active = 0;
    Kept kept;
    std::vector<TakePlan> takes;
};

// What the model holds now for the item a chunk is read against: the item
// itself, or what a new one would hold (null).
struct Base {
    Item* item = nullptr;
    double item_p(int i) const { return item != nullptr ? item->p[i] : k_item_initial.p[i]; }
    Take* take(size_t i) const { return item != nullptr && i < item->takes.size() ? item->takes[i] : nullptr; }
};

std::string guid_of(Owner owner, void* object);

void write_item(std::string& out, int depth, Item* item);

// Field `at` of a line as a number for a parameter; a field whose text is
// what the host writes now for the current value is left out.
bool field(const Node& node, size_t at, const std::string& now, ItemPlan& plan, int take, int index);

// Reads an item chunk against base; false for one the host cannot apply.
bool read_item(const Node& root, const Base& base, ItemPlan& plan);

// Checks what the model would refuse, and makes the sources a plan needs.
bool check_item(const ItemPlan& plan, const Base& base, std::vector<PCM_source*>& sources);

// Applies a checked plan; nothing here refuses.
void apply_item(Item* item, ItemPlan& plan, std::vector<PCM_source*>& sources);

void destroy_sources(std::vector<PCM_source*>& sources);

// The chunk into the caller's buffer; false, with an empty text, when it
// does not fit.
bool give(const std::string& chunk, char* buf, int buf_sz);

// What is kept of each item, take and track, and of one of them (null for
// none).
std::unordered_map<const void*, Kept>& kept();
const Kept* kept_of(const void* object);

}  // namespace ko_sim::chunk
