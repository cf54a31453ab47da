#pragma once
// The rows the generator writes from the move and TM/HM data files, in code page 1251.
#include "PackedText.h"

#include <cstddef>

namespace move_data {

extern const char kCharacters[]; // every text of the tables below, each once
using Text = PackedText<kCharacters>;

struct Move {
    Text name;
    int text; // its description: an index into kTexts, shared by moves that do the same
    Text type;
    Text pp;
    Text power;
    Text accuracy;
};

struct TmHm {
    Text number;
    Text move;
    Text description;
    Text type;
    Text pp;
    Text power;
    Text accuracy;
};

extern const Text kTexts[];
extern const std::size_t kTextCount;
extern const Move kMoves[];
extern const std::size_t kMoveCount;
extern const TmHm kFirstTmHm[];
extern const std::size_t kFirstTmHmCount;
extern const TmHm kSecondTmHm[];
extern const std::size_t kSecondTmHmCount;

} // namespace move_data
