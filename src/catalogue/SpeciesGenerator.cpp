// Build-time tool: turns the species data files (UTF-8, one species a line, tab-separated) into a C++
// table of code page 1251 literals. Every fault of the data stops the build with the file, line and
// field, so nothing the program could not show ever gets compiled in. No field is trimmed: every blank
// reaches the program byte for byte.
//
// Usage: vimarel-species-gen <output.cpp> <first number> <species.tsv> [<first number> <species.tsv>...]
// Each file holds ascending, continuous numbers from its first number on, and stops below the next
// file's first number; a file may still be short (even hold only its header) while it is being written.
#include "DataFile.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace datafile;

const char* const kFieldNames[] = {
    "number", "Russian name", "English name",     "height and weight",     "type",   "chain",
    "family", "stage",        "description form", "description or line 1", "line 2", "line 3"};
constexpr std::size_t kFixedFields = 9; // up to and including the description form
constexpr std::size_t kMaxTextLength = 243;
constexpr std::size_t kMaxLineLength = 245;
constexpr std::size_t kMaxLines = 3;

struct DataFile {
    std::string path;
    int firstNumber;
};

// Whether a code page 1251 line ends a sentence: a full stop, "!", "?" or an ellipsis, perhaps followed
// by closing quotes or brackets. Each line is a paragraph of its own, so a line cut inside a sentence
// would show a break in the middle of it.
bool EndsSentence(const std::string& text) {
    constexpr char kEllipsis = '\x85', kClosingGuillemet = '\xBB';
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == kClosingGuillemet || text[end - 1] == '"' || text[end - 1] == ')'))
        --end;
    if (end == 0)
        return false;
    const char last = text[end - 1];
    return last == '.' || last == '!' || last == '?' || last == kEllipsis;
}

// Appends the rows of one file to rows, their texts to block; returns the number after its last species.
int GenerateFile(const DataFile& file, const std::string& data, int limit, std::ostringstream& rows,
                 TextBlock& block) {
    const Reader reader(file.path, kFieldNames);
    int expected = file.firstNumber;
    reader.ForEachRecord(data, [&](std::size_t lineNo, const std::vector<std::string>& fields) {
        reader.FieldCount(lineNo, fields, kFixedFields + 1, kFixedFields + kMaxLines);
        const std::vector<std::string> text = reader.ConvertAll(lineNo, fields);

        const int number = reader.Integer(lineNo, 0, fields[0], 3);
        if (number != expected)
            reader.Fail(lineNo, 0,
                        "species " + fields[0] + " where " + std::to_string(expected) + " belongs");
        if (number >= limit)
            reader.Fail(lineNo, 0,
                        "species " + fields[0] + " belongs to the next file, which begins at " +
                            std::to_string(limit));
        ++expected;
        const int family = reader.Integer(lineNo, 6, fields[6]);
        const int stage = reader.Integer(lineNo, 7, fields[7]);
        const std::string& form = fields[8];
        const bool lines = form == "lines";
        if (!lines && form != "text")
            reader.Fail(lineNo, 8, "\"" + form + "\", expected \"text\" or \"lines\"");
        const std::size_t count = fields.size() - kFixedFields;
        if (!lines && count != 1)
            reader.Fail(lineNo, std::to_string(fields.size()) + " fields, the form \"text\" takes exactly " +
                                    std::to_string(kFixedFields + 1) + " (a tab inside the description?)");
        const std::size_t limitLength = lines ? kMaxLineLength : kMaxTextLength;
        for (std::size_t k = 0; k < count; ++k)
            if (text[kFixedFields + k].size() > limitLength) // one byte per character in code page 1251
                reader.Fail(lineNo, kFixedFields + k,
                            std::to_string(text[kFixedFields + k].size()) + " characters, at most " +
                                std::to_string(limitLength) + (lines ? " for a line" : " for a text"));
        for (std::size_t k = 0; lines && k < count; ++k)
            if (!EndsSentence(text[kFixedFields + k]))
                reader.Fail(lineNo, kFixedFields + k,
                            "does not end a sentence (a line ends with \".\", \"!\", \"?\" or an ellipsis, "
                            "perhaps with closing quotes or a bracket after it)");

        rows << "    {" << number << ", " << block.Place(text[1]) << ", " << block.Place(text[2]) << ", "
             << block.Place(text[3]) << ", " << block.Place(text[4]) << ", " << block.Place(text[5]) << ", "
             << family << ", " << stage << ", " << (lines ? "true" : "false") << ", " << count << ",\n     {";
        for (std::size_t k = 0; k < count; ++k)
            rows << (k ? ", " : "") << block.Place(text[kFixedFields + k]);
        rows << "}},\n";
    });
    return expected;
}

std::string Generate(const std::vector<DataFile>& files) {
    std::ostringstream rows;
    TextBlock block;
    int count = 0;
    std::string sources;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int limit = i + 1 < files.size() ? files[i + 1].firstNumber : 1000;
        count += GenerateFile(files[i], ReadFile(files[i].path), limit, rows, block) - files[i].firstNumber;
        sources += (i ? ", " : "") + files[i].path;
    }
    // An empty array is ill-formed; the table always holds at least the terminator.
    return "// Generated by vimarel-species-gen from " + sources +
           "; edit the data, not this file.\n"
           "#include \"SpeciesTable.h\"\n\n"
           "namespace species_data {\n\n" +
           block.Code("kCharacters") + "\n" + TableStart("Row", "kRows") + rows.str() +
           "    {0, {}, {}, {}, {}, {}, 0, 0, false, 0, {}},\n"
           "};\n\n"
           "const std::size_t kRowCount = " +
           std::to_string(count) + ";\n\n} // namespace species_data\n";
}

std::vector<DataFile> Arguments(int argc, char** argv) {
    std::vector<DataFile> files;
    int previous = 0;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string number = argv[i];
        if (number.empty() || number.size() > 3 ||
            number.find_first_not_of("0123456789") != std::string::npos || std::stoi(number) <= previous)
            throw Failure{"error: \"" + number + "\" is not a first number above the previous file's"};
        previous = std::stoi(number);
        files.push_back({argv[i + 1], previous});
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <output.cpp> <first number> <species.tsv> [...]\n", argv[0]);
        return 2;
    }
    return WriteOutput(argv[1], [&] { return Generate(Arguments(argc, argv)); });
}
