#include "DescriptionCatalogue.h"

#include "DescriptionTable.h"
#include "Exceptions.h"
#include "Species.h"

namespace {

CatalogueList Build() {
    CatalogueList c{"Form3", "ListBox1", {}, {}, {}};
    c.items.reserve(description_data::kRowCount);
    c.records.reserve(description_data::kRowCount);
    const std::vector<Species>& species = AllSpecies();
    for (std::size_t i = 0; i < description_data::kRowCount; ++i) {
        const description_data::Row& row = description_data::kRows[i];
        // The names come from the species catalogue, so the two windows can never disagree.
        if (static_cast<std::size_t>(row.number) > species.size())
            throw Exception("No species " + std::to_string(row.number) + " for its description");
        const Species& s = species[static_cast<std::size_t>(row.number - 1)];
        c.items.push_back(s.numberText + " - " + AnsiString(s.englishName) + AnsiString(row.itemEnd));
        CatalogueRecord r;
        r.fields.reserve(2);
        r.fields.push_back({AssignKind::Text, "RichEdit1", row.firstVersion});
        r.fields.push_back({AssignKind::Text, "RichEdit2", row.secondVersion});
        c.records.push_back(std::move(r));
    }
    return c;
}

} // namespace

const CatalogueList& DescriptionCatalogue() {
    static const CatalogueList list = Build();
    return list;
}
