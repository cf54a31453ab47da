#include "Moves.h"

#include "MoveTables.h"

namespace {

std::vector<Move> Build() {
    std::vector<Move> all;
    all.reserve(move_data::kMoveCount);
    for (std::size_t i = 0; i < move_data::kMoveCount; ++i) {
        const move_data::Move& row = move_data::kMoves[i];
        all.push_back({AnsiString(row.name), AnsiString(move_data::kTexts[row.text]), row.text,
                       AnsiString(row.type), AnsiString(row.pp), AnsiString(row.power),
                       AnsiString(row.accuracy)});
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
