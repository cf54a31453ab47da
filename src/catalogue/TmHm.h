#pragma once
// The two TM/HM lists, compiled in from data/tmhm-first.tsv and data/tmhm-second.tsv, in row order.
// Each record carries its own description, type and figures; the move name is one of the move list's.
// Texts are views of the compiled data.
#include <string_view>
#include <vector>

struct TmHm {
    std::string_view number; // the list row: "TM01" ... "HM07"
    std::string_view move;
    std::string_view description;
    std::string_view type;
    std::string_view pp;
    std::string_view power; // "---" for a move that does no direct damage
    std::string_view accuracy;
};

// TM01 to TM50 and HM01 to HM05.
const std::vector<TmHm>& FirstTmHm();
// TM01 to TM50 and HM01 to HM07.
const std::vector<TmHm>& SecondTmHm();
