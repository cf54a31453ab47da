#include "MoveCatalogue.h"

#include "Moves.h"
#include "TmHm.h"

namespace {

CatalogueRecord Texts(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    CatalogueRecord r;
    r.fields.reserve(fields.size());
    for (const auto& [target, value] : fields)
        r.fields.push_back({AssignKind::Text, target, value});
    return r;
}

CatalogueList BuildMoves() {
    CatalogueList c{"Form1", "ListBox1", {}, {}, {}};
    c.items.reserve(AllMoves().size());
    c.records.reserve(AllMoves().size());
    for (const Move& m : AllMoves()) {
        c.items.emplace_back(m.name);
        c.records.push_back(Texts({{"RichEdit1", m.description},
                                   {"RichEdit2", m.type},
                                   {"Edit3", m.pp},
                                   {"Edit4", m.power},
                                   {"Edit5", m.accuracy}}));
    }
    return c;
}

CatalogueList BuildTmHm(const char* list, const std::vector<TmHm>& entries) {
    CatalogueList c{"Form2", list, {}, {}, {}};
    c.items.reserve(entries.size());
    c.records.reserve(entries.size());
    for (const TmHm& t : entries) {
        c.items.emplace_back(t.number);
        c.records.push_back(Texts({{"RichEdit1", t.description},
                                   {"Edit1", t.move},
                                   {"Edit2", t.type},
                                   {"Edit3", t.pp},
                                   {"Edit4", t.power},
                                   {"Edit5", t.accuracy}}));
    }
    return c;
}

} // namespace

const CatalogueList& MoveCatalogue() {
    static const CatalogueList list = BuildMoves();
    return list;
}

const CatalogueList& FirstTmHmCatalogue() {
    static const CatalogueList list = BuildTmHm("ListBox1", FirstTmHm());
    return list;
}

const CatalogueList& SecondTmHmCatalogue() {
    static const CatalogueList list = BuildTmHm("ListBox2", SecondTmHm());
    return list;
}
