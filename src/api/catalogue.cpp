#include "api/catalogue.h"

#include <iterator>

std::vector<ko_registry::catalogue_row> ko_api::catalogue() {
    std::vector<ko_registry::catalogue_row> all;
    for (auto part_of : {rows::selectors, rows::source_info, rows::name_mute, rows::position, rows::fades, rows::volume,
                         rows::pitch_rate, rows::deletion, rows::selection, rows::move_copy, rows::insertion,
                         rows::cursor, rows::lists, rows::errors}) {
        auto part = part_of();
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return all;
}
