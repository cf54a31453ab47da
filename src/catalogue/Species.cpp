#include "Species.h"

#include "SpeciesTable.h"

namespace {

std::vector<Species> Build() {
    std::vector<Species> all;
    all.reserve(species_data::kRowCount);
    for (std::size_t i = 0; i < species_data::kRowCount; ++i) {
        const species_data::Row& row = species_data::kRows[i];
        Species s;
        s.number = row.number;
        s.numberText = SpeciesNumberText(row.number);
        s.russianName = row.russianName;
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

// The data files number with up to three digits; a formatted print of each cost as much as the rest of
// the species' making.
AnsiString SpeciesNumberText(int number) {
    return {char('0' + number / 100 % 10), char('0' + number / 10 % 10), char('0' + number % 10)};
}

AnsiString SpeciesItem(int number, std::string_view russianName) {
    return SpeciesNumberText(number) + " - " + AnsiString(russianName);
}

const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> all = Build();
    return all;
}
