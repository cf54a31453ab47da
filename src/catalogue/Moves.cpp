#include "Moves.h"

#include "MoveTables.h"

namespace {

std::vector<Move> Build() {
    std::vector<Move> all;
    all.reserve(move_data::kMoveCount);
    for (std::size_t i = 0; i < move_data::kMoveCount; ++i) {
        const move_data::Move& row = move_data::kMoves[i];
        all.push_back(
            {row.name, move_data::kTexts[row.text], row.text, row.type, row.pp, row.power, row.accuracy});
    }
    return all;
}

} // namespace

const std::vector<Move>& AllMoves() {
    static const std::vector<Move> all = Build();
    return all;
}

std::size_t MoveDescriptionCount() {
    return move_data::kTextCount;
}
