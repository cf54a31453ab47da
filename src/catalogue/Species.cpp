#include "Species.h"

#include "SpeciesTable.h"

#include <cstdio>

namespace {

std::vector<Species> Build() {
    std::vector<Species> all;
    all.reserve(species_data::kRowCount);
    for (std::size_t i = 0; i < species_data::kRowCount; ++i) {
        const species_data::Row& row = species_data::kRows[i];
        Species s;
        s.number = row.number;
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", row.number);
        s.numberText = digits;
        s.russianName = AnsiString(row.russianName);
        s.item = s.numberText + " - " + s.russianName;
        s.englishName = AnsiString(row.englishName);
        s.heightWeight = AnsiString(row.heightWeight);
        s.type = AnsiString(row.type);
        s.chain = AnsiString(row.chain);
        s.family = row.family;
        s.stage = row.stage;
        s.descriptionForm = row.lines ? DescriptionForm::Lines : DescriptionForm::Text;
        for (int k = 0; k < row.descriptionCount; ++k)
            s.description.emplace_back(row.description[k]);
        all.push_back(std::move(s));
    }
    return all;
}

} // namespace

const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> all = Build();
    return all;
}
