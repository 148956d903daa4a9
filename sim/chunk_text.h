// State chunks as text: REAPER's project-file lines parsed into blocks and
// written back, and the forms its fields take (numbers, quoted texts,
// GUIDs). reaper_functions_chunks.cpp reads and writes items and tracks in it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ko_sim::chunk {

// Far beyond any chunk a script makes; a longer one is refused unread.
constexpr size_t k_max_chunk = size_t(64) << 20;
constexpr size_t k_max_depth = 256;

// A line of a chunk: its words, and for a block ("<NAME ...") its lines up
// to its closing ">".
struct Node {
    std::string line;  // as it came, without indentation
    std::vector<std::string> words;
    bool block = false;
    std::vector<Node> children;
};

bool is_space(char c);

// Words separated by spaces; a word opening with ", ' or ` runs to the same
// quote (or to the end of the line), which is not part of it.
std::vector<std::string> split_words(const std::string& line);

// The chunk as one block, or false when it is not one: empty, not opening
// with "<", blocks not closed or closed once too often, text after the end.
bool parse(const char* text, Node& root);

void emit(std::string& out, const Node& node, int depth);

// A number as REAPER writes one: up to 14 decimals, trailing zeros dropped.
std::string num(double v);

std::string whole(double v);

// A text in quotes: ", else ' when it holds ", else ` (which it then loses).
// Line breaks become spaces, as a chunk's line cannot hold them.
std::string quoted(std::string s);

// {8-4-4-4-12} hexadecimal digits, as the model takes a GUID.
bool is_guid(const std::string& text);

// A field as a number: false for one that is not a finite number.
bool to_number(const std::string& word, double& out);

}  // namespace ko_sim::chunk
