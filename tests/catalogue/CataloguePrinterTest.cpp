// vimarel-catalogue as built: every item and assignment a line, in the handlers' order, values intact.
#include "CataloguePrinter.h"
#include "Exceptions.h"
#include "Moves.h"
#include "RunTool.h"
#include "Species.h"
#include "TmHm.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What the species window's two lists must print, made from the species rows directly.
std::vector<std::string> ExpectedSpeciesLines() {
    std::vector<std::string> lines;
    const auto list = [&](const char* name, bool firstGeneration) {
        std::vector<const Species*> rows;
        for (const Species& s : AllSpecies())
            if ((s.number <= 151) == firstGeneration)
                rows.push_back(&s);
        const std::string prefix = std::string("Form4\t") + name + "\t";
        for (std::size_t i = 0; i < rows.size(); ++i)
            lines.push_back(prefix + std::to_string(i) + "\titem\t-\t" +
                            cp1251::toUtf8(rows[i]->numberText + " - " + AnsiString(rows[i]->russianName)));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Species& s = *rows[i];
            const std::string row = prefix + std::to_string(i) + "\t";
            lines.push_back(row + "picture\tImage1\tImages\\" + s.numberText +
                            (firstGeneration ? ".bmp" : ".jpg"));
            const std::string_view* texts[] = {&s.englishName, &s.heightWeight, &s.type, &s.chain};
            for (int k = 0; k < 4; ++k)
                lines.push_back(row + "text\tEdit" + std::to_string(k + 1) + "\t" +
                                cp1251::toUtf8(*texts[k]));
            if (s.descriptionForm == DescriptionForm::Text) {
                lines.push_back(row + "text\tRichEdit1\t" + cp1251::toUtf8(s.description.at(0)));
            } else {
                lines.push_back(row + "clear\tRichEdit1\t");
                for (const std::string_view line : s.description)
                    lines.push_back(row + "line\tRichEdit1\t" + cp1251::toUtf8(line));
            }
        }
    };
    list("ListBox2", true);
    list("ListBox1", false);
    return lines;
}

// The move list window's list and the TM/HM window's two, made from their rows directly: items first,
// then each record's texts in the handler's order.
std::vector<std::string> ExpectedMoveLines() {
    std::vector<std::string> lines;
    using Field = std::pair<const char*, const std::string_view*>;
    const auto list = [&](const std::string& prefix, const std::vector<const std::string_view*>& items,
                          const std::vector<std::vector<Field>>& records) {
        for (std::size_t i = 0; i < items.size(); ++i)
            lines.push_back(prefix + std::to_string(i) + "\titem\t-\t" + cp1251::toUtf8(*items[i]));
        for (std::size_t i = 0; i < records.size(); ++i)
            for (const auto& [target, value] : records[i])
                lines.push_back(prefix + std::to_string(i) + "\ttext\t" + target + "\t" +
                                cp1251::toUtf8(*value));
    };
    std::vector<const std::string_view*> items;
    std::vector<std::vector<Field>> records;
    for (const Move& m : AllMoves()) {
        items.push_back(&m.name);
        records.push_back({{"RichEdit1", &m.description},
                           {"RichEdit2", &m.type},
                           {"Edit3", &m.pp},
                           {"Edit4", &m.power},
                           {"Edit5", &m.accuracy}});
    }
    list("Form1\tListBox1\t", items, records);
    const auto tmhm = [&](const char* prefix, const std::vector<TmHm>& entries) {
        items.clear();
        records.clear();
        for (const TmHm& t : entries) {
            items.push_back(&t.number);
            records.push_back({{"RichEdit1", &t.description},
                               {"Edit1", &t.move},
                               {"Edit2", &t.type},
                               {"Edit3", &t.pp},
                               {"Edit4", &t.power},
                               {"Edit5", &t.accuracy}});
        }
        list(prefix, items, records);
    };
    tmhm("Form2\tListBox1\t", FirstTmHm());
    tmhm("Form2\tListBox2\t", SecondTmHm());
    return lines;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

// The description window's list, read from the data file itself; the item's name from the species.
std::vector<std::string> ExpectedDescriptionLines() {
    std::ifstream in(VIM_SOURCE_ROOT "/data/descriptions.tsv", std::ios::binary);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# ", 0) != 0)
            rows.push_back(Split(line));
    std::vector<std::string> lines;
    const std::string prefix = "Form3\tListBox1\t";
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.push_back(prefix + std::to_string(i) + "\titem\t-\t" + rows[i].at(0) + " - " +
                        cp1251::toUtf8(AllSpecies().at(i).englishName) +
                        (rows[i].size() > 3 ? rows[i][3] : ""));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        lines.push_back(prefix + std::to_string(i) + "\ttext\tRichEdit1\t" + rows[i].at(1));
        lines.push_back(prefix + std::to_string(i) + "\ttext\tRichEdit2\t" + rows[i].at(2));
    }
    return lines;
}

TEST(CataloguePrinter, PrintsEveryItemThenEveryAssignmentOfEachListOneALine) {
    const ToolRun run = RunTool(VIM_CATALOGUE_PRINTER);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    const std::vector<std::string> printed = Lines(run.out);
    for (const std::string& line : printed) {
        std::size_t tabs = 0;
        for (char c : line)
            tabs += c == '\t';
        ASSERT_EQ(tabs, 5u) << line;
    }
    std::vector<std::string> expected = ExpectedSpeciesLines();
    const std::vector<std::string> moves = ExpectedMoveLines();
    expected.insert(expected.end(), moves.begin(), moves.end());
    const std::vector<std::string> descriptions = ExpectedDescriptionLines();
    ASSERT_EQ(descriptions.size(), 251u * 3);
    expected.insert(expected.end(), descriptions.begin(), descriptions.end());
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(printed[i], expected[i]) << "line " << i + 1; // blanks included
}

TEST(CataloguePrinter, StartsWithTheFirstListsItemsAndShowsARecordInItsOrder) {
    ASSERT_GE(AllSpecies().size(), 3u);
    const std::vector<std::string> printed = Lines(RunTool(VIM_CATALOGUE_PRINTER).out);
    ASSERT_GE(printed.size(), 160u);
    EXPECT_EQ(printed[0],
              "Form4\tListBox2\t0\titem\t-\t001 - " + cp1251::toUtf8(AllSpecies()[0].russianName));
    EXPECT_EQ(printed[1].substr(0, 28), "Form4\tListBox2\t1\titem\t-\t002 ");
    // Species 001's record follows the 151 items: picture, the four edits, then its description.
    const std::string row = "Form4\tListBox2\t0\t";
    EXPECT_EQ(printed[151], row + "picture\tImage1\tImages\\001.bmp");
    const char* const targets[] = {"text\tEdit1\t", "text\tEdit2\t", "text\tEdit3\t", "text\tEdit4\t"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(printed[152 + k].substr(0, row.size() + 11), row + targets[k]);
    EXPECT_EQ(printed[156], row + "clear\tRichEdit1\t"); // a clear has the empty value
    EXPECT_EQ(printed[157].substr(0, row.size() + 15), row + "line\tRichEdit1\t");
}

// The line of one assignment, found by everything before its value.
std::string PrintedLine(const std::vector<std::string>& printed, const std::string& start) {
    for (const std::string& line : printed)
        if (line.compare(0, start.size(), start) == 0)
            return line;
    ADD_FAILURE() << "no line " << start;
    return {};
}

TEST(CataloguePrinter, KeepsTheBlanksAtTheEndsOfValues) {
    const std::vector<std::string> printed = Lines(RunTool(VIM_CATALOGUE_PRINTER).out);
    // 003's chain begins and ends with a blank, 017's height and weight ends with one.
    const std::string chainStart = "Form4\tListBox2\t2\ttext\tEdit4\t";
    const std::string chain = PrintedLine(printed, chainStart);
    ASSERT_GT(chain.size(), chainStart.size() + 2);
    EXPECT_EQ(chain[chainStart.size()], ' ');
    EXPECT_NE(chain[chainStart.size() + 1], ' ');
    EXPECT_EQ(chain.back(), ' ');
    const std::string sizes = PrintedLine(printed, "Form4\tListBox2\t16\ttext\tEdit2\t");
    EXPECT_EQ(sizes.substr(sizes.size() - 6), " кг ");
}

TEST(CataloguePrinter, RefusesATabOrALineBreakAnywhereInALine) {
    struct Case {
        const char* what;
        CatalogueList list;
        std::string message;
    };
    const auto record = [](std::string_view value) {
        return CatalogueRecord{{{AssignKind::Text, "Edit1", "fine"}, {AssignKind::Text, "Edit2", value}}};
    };
    const Case cases[] = {
        {"a tab in a value",
         {"Form4", "ListBox2", {"001", "002"}, {record("a"), record("a\tb")}, {}},
         "Form4 ListBox2 row 1 text: a tab or a line break"},
        {"a line feed in a value", {"Form4", "ListBox2", {"001"}, {record("a\n")}, {}}, "row 0 text"},
        {"a carriage return in a value", {"Form4", "ListBox2", {"001"}, {record("\ra")}, {}}, "row 0 text"},
        {"a tab in an item", {"Form4", "ListBox2", {"001\t"}, {record("a")}, {}}, "row 0 item"},
        {"a line feed in a target",
         {"Form4", "ListBox2", {"001"}, {{{{AssignKind::Clear, "Rich\nEdit1", ""}}}}, {}},
         "row 0 clear"},
        {"a tab in the list's name", {"Form4", "List\tBox2", {"001"}, {record("a")}, {}}, "row 0 item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const std::string text = PrintCatalogues({&c.list});
            ADD_FAILURE() << "printed: " << text;
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
        }
    }
}

} // namespace
