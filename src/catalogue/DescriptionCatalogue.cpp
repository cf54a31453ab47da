#include "DescriptionCatalogue.h"

#include "DescriptionTable.h"
#include "Exceptions.h"
#include "Species.h"
#include "SpeciesTable.h"

namespace {

// Straight from the compiled rows, whose row i is species i + 1, as the species catalogue's are.
std::vector<AnsiString> BuildItems() {
    std::vector<AnsiString> items;
    items.reserve(description_data::kRowCount);
    for (std::size_t i = 0; i < description_data::kRowCount; ++i) {
        const description_data::Row& row = description_data::kRows[i];
        // The names come from the species data, so the two windows can never disagree.
        if (row.number < 1 || static_cast<std::size_t>(row.number) > species_data::kRowCount)
            throw Exception("No species " + std::to_string(row.number) + " for its description");
        const species_data::Row& s = species_data::kRows[static_cast<std::size_t>(row.number - 1)];
        items.push_back(SpeciesNumberText(row.number) + " - " + AnsiString(s.englishName) +
                        AnsiString(row.itemEnd));
    }
    return items;
}

CatalogueList Build() {
    CatalogueList c{"Form3", "ListBox1", DescriptionItems(), {}, {}};
    c.records.reserve(description_data::kRowCount);
    for (std::size_t i = 0; i < description_data::kRowCount; ++i) {
        const description_data::Row& row = description_data::kRows[i];
        CatalogueRecord r;
        r.fields.reserve(2);
        r.fields.push_back({AssignKind::Text, "RichEdit1", row.firstVersion});
        r.fields.push_back({AssignKind::Text, "RichEdit2", row.secondVersion});
        c.records.push_back(std::move(r));
    }
    return c;
}

} // namespace

const std::vector<AnsiString>& DescriptionItems() {
    static const std::vector<AnsiString> items = BuildItems();
    return items;
}

const CatalogueList& DescriptionCatalogue() {
    static const CatalogueList list = Build();
    return list;
}
