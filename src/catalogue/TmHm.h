#pragma once
// The two TM/HM lists, compiled in from data/tmhm-first.tsv and data/tmhm-second.tsv, in row order.
// Each record carries its own description, type and figures; the move name is one of the move list's.
#include "Cp1251.h"

#include <vector>

struct TmHm {
    AnsiString number; // the list row: "TM01" ... "HM07"
    AnsiString move;
    AnsiString description;
    AnsiString type;
    AnsiString pp;
    AnsiString power; // "---" for a move that does no direct damage
    AnsiString accuracy;
};

// TM01 to TM50 and HM01 to HM05.
const std::vector<TmHm>& FirstTmHm();
// TM01 to TM50 and HM01 to HM07.
const std::vector<TmHm>& SecondTmHm();
