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

const std::vector<ko_api::group_info>& ko_api::groups() {
    static const std::vector<group_info> all = {
        {"selectors", "Selectors", "Hand a script an item found by index.", {rows::selectors}},
        {"source",
         "Source information",
         "Source types counted over a set of items; for one item its source's bits per sample, sample rate, "
         "channels and channel mode.",
         {rows::source_info}},
        {"name-mute", "Name and mute", "An item's name (its active take's) and its mute state.", {rows::name_mute}},
        {"position",
         "Position and length",
         "Start, length and end in seconds and in video frames; moving an item by its start.",
         {rows::position}},
        {"cursor", "Play cursor", "Read where a project plays and place the edit cursor.", {rows::cursor}},
        {"fades",
         "Fades",
         "Fade shapes and lengths in seconds. A shape is REAPER's C_FADEINSHAPE or C_FADEOUTSHAPE, a number from 0 "
         "to 6; REAPER's API documentation names only 0, linear.",
         {rows::fades}},
        {"volume", "Volume", "Item volume in dB.", {rows::volume}},
        {"pitch-rate",
         "Pitch and rate",
         "Pitch in semitones and the playback rate of the active take.",
         {rows::pitch_rate}},
        {"structure",
         "Delete, select, move and copy",
         "Deleting items, selecting them, moving an item to another track, copying its active take to a new item.",
         {rows::deletion, rows::selection, rows::move_copy}},
        {"insertion",
         "Insertion",
         "Media files inserted as new items, at a time in seconds or in frames.",
         {rows::insertion}},
        {"lists",
         "Lists",
         "Item lists, bulk selection and bulk insertion. Arrays cannot pass through REAPER's own calls: REAPER "
         "lists these functions, but called through REAPER they do nothing. They work through the Lua module and "
         "the Python module.",
         {rows::lists}},
        {"errors",
         "Errors",
         "The code the last call left, read back. Every other call sets it: 0 when it succeeded.",
         {rows::errors}},
    };
    return all;
}
