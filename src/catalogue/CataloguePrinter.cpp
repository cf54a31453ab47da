#include "CataloguePrinter.h"

#include "Exceptions.h"

#include <string_view>

namespace {

const char* KindName(AssignKind kind) {
    switch (kind) {
    case AssignKind::Text:
        return "text";
    case AssignKind::Picture:
        return "picture";
    case AssignKind::Clear:
        return "clear";
    case AssignKind::Line:
        return "line";
    }
    return "?";
}

class Printer {
public:
    explicit Printer(const CatalogueList& list) : list_(list) {}

    void Line(std::string& out, int row, std::string_view kind, std::string_view target,
              std::string_view value) const {
        const std::string_view columns[] = {list_.window, list_.list, target, value};
        for (std::string_view column : columns)
            if (column.find_first_of("\t\r\n") != std::string_view::npos)
                throw Exception(list_.window + " " + list_.list + " row " + std::to_string(row) + " " +
                                AnsiString(kind) + ": a tab or a line break in \"" + AnsiString(column) +
                                "\"");
        out += cp1251::toUtf8(list_.window);
        out += '\t';
        out += cp1251::toUtf8(list_.list);
        out += '\t';
        out += std::to_string(row);
        out += '\t';
        out += kind;
        out += '\t';
        out += cp1251::toUtf8(target);
        out += '\t';
        out += cp1251::toUtf8(value);
        out += '\n';
    }

private:
    const CatalogueList& list_;
};

} // namespace

std::string PrintCatalogues(const std::vector<const CatalogueList*>& lists) {
    std::string out;
    for (const CatalogueList* list : lists) {
        const Printer printer(*list);
        for (std::size_t row = 0; row < list->items.size(); ++row)
            printer.Line(out, static_cast<int>(row), "item", "-", list->items[row]);
        for (std::size_t row = 0; row < list->records.size(); ++row)
            for (const FieldAssignment& field : list->records[row].fields)
                printer.Line(out, static_cast<int>(row), KindName(field.kind), field.target, field.value);
    }
    return out;
}
