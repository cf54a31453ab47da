#pragma once
// The rows the generator writes from the move and TM/HM data files, as code page 1251 literals.
#include <cstddef>
#include <string_view>

namespace move_data {

struct Move {
    std::string_view name;
    int text; // its description: an index into kTexts, shared by moves that do the same
    std::string_view type;
    std::string_view pp;
    std::string_view power;
    std::string_view accuracy;
};

struct TmHm {
    std::string_view number;
    std::string_view move;
    std::string_view description;
    std::string_view type;
    std::string_view pp;
    std::string_view power;
    std::string_view accuracy;
};

extern const std::string_view kTexts[];
extern const std::size_t kTextCount;
extern const Move kMoves[];
extern const std::size_t kMoveCount;
extern const TmHm kFirstTmHm[];
extern const std::size_t kFirstTmHmCount;
extern const TmHm kSecondTmHm[];
extern const std::size_t kSecondTmHmCount;

} // namespace move_data
