// Build-time tool: turns the move list and the two TM/HM lists (UTF-8, one record a line, tab-separated)
// into C++ tables of code page 1251 literals. Every fault of the data stops the build with the file, line
// and field: a character outside the code page, a value out of its form or length, a shared description
// that names no earlier move, a TM/HM that teaches no move of the list. No field is trimmed.
//
// Usage: vimarel-moves-gen <output.cpp> <moves.tsv> <tmhm-first.tsv> <tmhm-second.tsv>
#include "DataFile.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace datafile;

const char* const kMoveFields[] = {"name", "description", "type", "PP", "power", "accuracy"};
const char* const kTmHmFields[] = {"number", "move name", "description", "type", "PP", "power", "accuracy"};
constexpr std::size_t kMaxName = 12;
constexpr std::size_t kTmHmCount = 50; // TM01 to TM50, then the HMs

// Latin letters, with single blanks and hyphens only between them.
bool NameForm(const std::string& name) {
    bool afterLetter = false;
    for (char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            afterLetter = true;
        else if ((c == ' ' || c == '-') && afterLetter)
            afterLetter = false;
        else
            return false;
    }
    return afterLetter;
}

void CheckName(const Reader& reader, std::size_t line, std::size_t field, const std::string& name) {
    if (!NameForm(name))
        reader.Fail(line, field,
                    "\"" + name + "\" is not Latin letters with single inner blanks and hyphens");
    reader.Length(line, field, name, 1, kMaxName);
}

// A plain decimal: no sign, unit, blank or leading zero.
void CheckNumber(const Reader& reader, std::size_t line, std::size_t field, const std::string& text,
                 bool absentAllowed) {
    if (absentAllowed && text == "---")
        return;
    if (text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
        (text.size() > 1 && text[0] == '0'))
        reader.Fail(line, field,
                    "\"" + text + "\" is not a plain number of up to 3 digits" +
                        (absentAllowed ? " or \"---\"" : ""));
}

class Moves {
public:
    explicit Moves(TextBlock& block) : block_(block) {}
    void Read(const std::string& path) {
        path_ = path;
        const Reader reader(path, kMoveFields);
        reader.ForEachRecord(ReadFile(path), [&](std::size_t line, const std::vector<std::string>& fields) {
            reader.FieldCount(line, fields, std::size(kMoveFields), std::size(kMoveFields));
            const std::vector<std::string> t = reader.ConvertAll(line, fields);
            CheckName(reader, line, 0, t[0]);
            if (textOf_.count(t[0]))
                reader.Fail(line, 0, "\"" + t[0] + "\" is already a move");
            int text;
            if (t[1][0] == '=') {
                const auto earlier = textOf_.find(t[1].substr(1));
                if (earlier == textOf_.end())
                    reader.Fail(line, 1, "\"" + fields[1] + "\" names no earlier move");
                text = earlier->second;
            } else {
                reader.Length(line, 1, t[1], 14, 244);
                text = static_cast<int>(texts_.size());
                texts_.push_back(t[1]);
            }
            CheckNumber(reader, line, 3, t[3], false);
            CheckNumber(reader, line, 4, t[4], true);
            CheckNumber(reader, line, 5, t[5], false);
            textOf_[t[0]] = text;
            rows_ << "    {" << block_.Place(t[0]) << ", " << text << ", " << block_.Place(t[2]) << ", "
                  << block_.Place(t[3]) << ", " << block_.Place(t[4]) << ", " << block_.Place(t[5]) << "},\n";
            ++count_;
        });
    }
    bool Has(const std::string& name) const { return textOf_.count(name) != 0; }
    const std::string& Path() const { return path_; }

    std::string Code() const {
        std::string code = TableStart("Text", "kTexts");
        for (const std::string& t : texts_)
            code += "    " + block_.Place(t) + ",\n";
        code += "    {},\n};\nconst std::size_t kTextCount = " + std::to_string(texts_.size()) + ";\n\n";
        code += TableStart("Move", "kMoves") + rows_.str() + "    {{}, 0, {}, {}, {}, {}},\n};\n";
        return code + "const std::size_t kMoveCount = " + std::to_string(count_) + ";\n\n";
    }

private:
    TextBlock& block_;
    std::string path_;
    std::map<std::string, int> textOf_; // name -> its description's index
    std::vector<std::string> texts_;
    std::ostringstream rows_;
    std::size_t count_ = 0;
};

std::string RowText(std::size_t row) {
    char text[8];
    std::snprintf(text, sizeof text, row < kTmHmCount ? "TM%02zu" : "HM%02zu",
                  row < kTmHmCount ? row + 1 : row - kTmHmCount + 1);
    return text;
}

// One TM/HM list as the table named table.
std::string TmHmCode(const std::string& path, const Moves& moves, const std::string& table,
                     TextBlock& block) {
    const Reader reader(path, kTmHmFields);
    std::ostringstream rows;
    std::set<std::string> taught;
    std::size_t count = 0;
    reader.ForEachRecord(ReadFile(path), [&](std::size_t line, const std::vector<std::string>& fields) {
        reader.FieldCount(line, fields, std::size(kTmHmFields), std::size(kTmHmFields));
        const std::vector<std::string> t = reader.ConvertAll(line, fields);
        if (t[0] != RowText(count))
            reader.Fail(line, 0, "\"" + t[0] + "\" where " + RowText(count) + " belongs");
        CheckName(reader, line, 1, t[1]);
        if (!moves.Has(t[1]))
            reader.Fail(line, 1, "\"" + t[1] + "\" is no move of " + moves.Path());
        if (!taught.insert(t[1]).second)
            reader.Fail(line, 1, "\"" + t[1] + "\" is taught twice in the list");
        if (t[2][0] == '=')
            reader.Fail(line, 2, "a TM/HM carries its own description, not a reference");
        reader.Length(line, 2, t[2], 20, 209);
        CheckNumber(reader, line, 4, t[4], false);
        CheckNumber(reader, line, 5, t[5], true);
        CheckNumber(reader, line, 6, t[6], false);
        rows << "    {" << block.Place(t[0]) << ", " << block.Place(t[1]) << ",\n     " << block.Place(t[2])
             << ",\n     " << block.Place(t[3]) << ", " << block.Place(t[4]) << ", " << block.Place(t[5])
             << ", " << block.Place(t[6]) << "},\n";
        ++count;
    });
    return TableStart("TmHm", table) + rows.str() + "    {{}, {}, {}, {}, {}, {}, {}},\n};\n" +
           "const std::size_t " + table + "Count = " + std::to_string(count) + ";\n\n";
}

std::string Generate(char** argv) {
    TextBlock block;
    Moves moves(block);
    moves.Read(argv[2]);
    // The tables first, in this order, so the block holds every text when it is written.
    std::string tables = moves.Code();
    tables += TmHmCode(argv[3], moves, "kFirstTmHm", block);
    tables += TmHmCode(argv[4], moves, "kSecondTmHm", block);
    return std::string("// Generated by vimarel-moves-gen from ") + argv[2] + ", " + argv[3] + ", " +
           argv[4] +
           "; edit the data, not this file.\n"
           "#include \"MoveTables.h\"\n\n"
           "namespace move_data {\n\n" +
           block.Code("kCharacters") + "\n" + tables + "} // namespace move_data\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <output.cpp> <moves.tsv> <tmhm-first.tsv> <tmhm-second.tsv>\n",
                     argv[0]);
        return 2;
    }
    return WriteOutput(argv[1], [&] { return Generate(argv); });
}
