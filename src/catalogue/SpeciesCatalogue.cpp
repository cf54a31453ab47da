#include "SpeciesCatalogue.h"

#include "Species.h"

namespace {

constexpr int kFirstGenerationLast = 151;

CatalogueRecord RecordOf(const Species& s, const char* extension) {
    CatalogueRecord r;
    r.fields.push_back({AssignKind::Picture, "Image1", "Images\\" + s.numberText + extension});
    r.fields.push_back({AssignKind::Text, "Edit1", s.englishName});
    r.fields.push_back({AssignKind::Text, "Edit2", s.heightWeight});
    r.fields.push_back({AssignKind::Text, "Edit3", s.type});
    r.fields.push_back({AssignKind::Text, "Edit4", s.chain});
    if (s.descriptionForm == DescriptionForm::Text) {
        r.fields.push_back({AssignKind::Text, "RichEdit1", s.description.front()});
    } else {
        r.fields.push_back({AssignKind::Clear, "RichEdit1", {}});
        for (const AnsiString& line : s.description)
            r.fields.push_back({AssignKind::Line, "RichEdit1", line});
    }
    return r;
}

CatalogueList Build(const char* list, bool firstGeneration) {
    CatalogueList c{"Form4", list, {}, {}};
    for (const Species& s : AllSpecies()) {
        if ((s.number <= kFirstGenerationLast) != firstGeneration)
            continue;
        c.items.push_back(s.item);
        c.records.push_back(RecordOf(s, firstGeneration ? ".bmp" : ".jpg"));
    }
    return c;
}

} // namespace

const CatalogueList& FirstGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox2", true);
    return list;
}

const CatalogueList& SecondGenerationCatalogue() {
    static const CatalogueList list = Build("ListBox1", false);
    return list;
}
