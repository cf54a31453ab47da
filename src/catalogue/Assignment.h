#pragma once
// A catalogue as the list handlers walk it: per list, one record per row, each an ordered list of field
// assignments. Values are display texts in code page 1251, never parsed.
#include "Cp1251.h"

#include <vector>

enum class AssignKind { Text, Picture, Clear, Line };

struct FieldAssignment {
    AssignKind kind;
    AnsiString target; // the control's name, e.g. "Edit1"
    AnsiString value;  // empty for a clear
};

struct CatalogueRecord {
    std::vector<FieldAssignment> fields;
};

struct CatalogueList {
    AnsiString window; // "Form4"
    AnsiString list;   // "ListBox2"
    std::vector<AnsiString> items;
    std::vector<CatalogueRecord> records; // records[i] belongs to row i
};
