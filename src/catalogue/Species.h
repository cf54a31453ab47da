#pragma once
// The 251 species of the catalogue, compiled in from data/species-*.tsv. Texts are code page 1251;
// those the data holds as they are are views of it.
#include "Cp1251.h"

#include <string_view>
#include <vector>

enum class DescriptionForm {
    Text, // one text that replaces the rich edit's contents
    Lines // a clear, then one to three lines, each a paragraph of its own
};

struct Species {
    int number = 0;               // 1 to 251
    AnsiString numberText;        // "001"
    std::string_view russianName; // shown only in the list row (SpeciesItem)
    std::string_view englishName;
    std::string_view heightWeight;
    std::string_view type;
    std::string_view chain;
    int family = 0; // the number of the family's first stage; kept as data, not shown
    int stage = 0;  // 1 for the first stage
    DescriptionForm descriptionForm = DescriptionForm::Text;
    std::vector<std::string_view> description; // the one text, or the lines in order
};

// Ordered by number; AllSpecies()[i] is species i + 1.
const std::vector<Species>& AllSpecies();

// "001" for species 1.
AnsiString SpeciesNumberText(int number);
// The species list's row: "001 - " and the Russian name.
AnsiString SpeciesItem(int number, std::string_view russianName);
