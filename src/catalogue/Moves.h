#pragma once
// The 250 moves of the move list, compiled in from data/moves.tsv, in list row order. Texts are code
// page 1251, kept byte for byte: views of the compiled data.
#include <cstddef>
#include <string_view>
#include <vector>

struct Move {
    std::string_view name; // English, the list row
    std::string_view description;
    int descriptionIndex = 0; // moves that share a description share its index
    std::string_view type;
    std::string_view pp;
    std::string_view power; // "---" for a move that does no direct damage
    std::string_view accuracy;
};

const std::vector<Move>& AllMoves();
// How many different descriptions the moves have.
std::size_t MoveDescriptionCount();
