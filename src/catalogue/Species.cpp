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
        s.russianName = row.russianName;
        s.item = s.numberText + " - " + AnsiString(row.russianName);
        s.englishName = row.englishName;
        s.heightWeight = row.heightWeight;
        s.type = row.type;
        s.chain = row.chain;
        s.family = row.family;
        s.stage = row.stage;
        s.descriptionForm = row.lines ? DescriptionForm::Lines : DescriptionForm::Text;
        s.description.assign(row.description, row.description + row.descriptionCount);
        all.push_back(std::move(s));
    }
    return all;
}

} // namespace

const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> all = Build();
    return all;
}
