#pragma once
// The 250 moves of the move list, compiled in from data/moves.tsv, in list row order. Texts are code
// page 1251, kept byte for byte.
#include "Cp1251.h"

#include <vector>

struct Move {
    AnsiString name; // English, the list row
    AnsiString description;
    int descriptionIndex = 0; // moves that share a description share its index
    AnsiString type;
    AnsiString pp;
    AnsiString power; // "---" for a move that does no direct damage
    AnsiString accuracy;
};

const std::vector<Move>& AllMoves();
// How many different descriptions the moves have.
std::size_t MoveDescriptionCount();
