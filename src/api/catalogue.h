// The catalogue: every operation's row, in registration order, gathered from
// the files that define the operations. The plug-in hands it to REAPER.
#pragma once

#include <vector>

#include "registry/rows.h"

namespace ko_api {

// Every row, in registration order.
std::vector<ko_registry::catalogue_row> catalogue();

// The rows each file lists, in registration order.
namespace rows {
std::vector<ko_registry::catalogue_row> selectors();
std::vector<ko_registry::catalogue_row> source_info();
std::vector<ko_registry::catalogue_row> name_mute();
std::vector<ko_registry::catalogue_row> position();
std::vector<ko_registry::catalogue_row> fades();
std::vector<ko_registry::catalogue_row> volume();
std::vector<ko_registry::catalogue_row> pitch_rate();
std::vector<ko_registry::catalogue_row> deletion();
std::vector<ko_registry::catalogue_row> selection();
std::vector<ko_registry::catalogue_row> move_copy();
std::vector<ko_registry::catalogue_row> insertion();
std::vector<ko_registry::catalogue_row> cursor();
std::vector<ko_registry::catalogue_row> lists();
std::vector<ko_registry::catalogue_row> errors();
}  // namespace rows

// The groups the reference is laid out in, each with the rows it lists.
struct group_info {
    const char* id;
    const char* title;
    const char* intro;
    std::vector<std::vector<ko_registry::catalogue_row> (*)()> parts;
};
const std::vector<group_info>& groups();

// What the reference says of the five addressing forms, in form order.
const std::vector<ko_registry::form_doc>& form_docs();
// Parameters whose meaning is the same wherever they appear.
const std::vector<ko_registry::text_of>& common_texts();
// Every error code a call can leave, with its meaning, in code order.
const std::vector<ko_registry::code_text>& code_meanings();

}  // namespace ko_api
