#pragma once
// The 251 species of the catalogue, compiled in from data/species-*.tsv. Texts are code page 1251.
#include "Cp1251.h"

#include <vector>

enum class DescriptionForm {
    Text, // one text that replaces the rich edit's contents
    Lines // a clear, then one to three lines, each a paragraph of its own
};

struct Species {
    int number = 0;         // 1 to 251
    AnsiString numberText;  // "001"
    AnsiString russianName; // shown only in the list row
    AnsiString item;        // the list row: "001 - " and the Russian name
    AnsiString englishName;
    AnsiString heightWeight;
    AnsiString type;
    AnsiString chain;
    int family = 0; // the number of the family's first stage; kept as data, not shown
    int stage = 0;  // 1 for the first stage
    DescriptionForm descriptionForm = DescriptionForm::Text;
    std::vector<AnsiString> description; // the one text, or the lines in order
};

// Ordered by number; AllSpecies()[i] is species i + 1.
const std::vector<Species>& AllSpecies();
