#pragma once
// A catalogue as the list handlers walk it: per list, one record per row, each an ordered list of field
// assignments. Values are display texts in code page 1251, never parsed.
#include "Cp1251.h"

#include <string_view>
#include <vector>

enum class AssignKind { Text, Picture, Clear, Line };

// Views, not copies: a catalogue's texts live as long as the program, in the compiled data or in the
// catalogue itself.
struct FieldAssignment {
    AssignKind kind;
    std::string_view target; // the control's name, e.g. "Edit1"
    std::string_view value;  // empty for a clear
};

struct CatalogueRecord {
    std::vector<FieldAssignment> fields;
};

struct CatalogueList {
    AnsiString window; // "Form4"
    AnsiString list;   // "ListBox2"
    std::vector<AnsiString> items;
    std::vector<CatalogueRecord> records; // records[i] belongs to row i
    // The texts the records name that the data does not hold as they are (the picture names); never
    // grown once a record names one.
    std::vector<AnsiString> ownTexts;
};
