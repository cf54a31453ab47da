// Build-time tool: turns the species data files (UTF-8, one species a line, tab-separated) into a C++
// table of code page 1251 literals. Every fault of the data stops the build with the file, line and
// field, so nothing the program could not show ever gets compiled in. No field is trimmed: every blank
// reaches the program byte for byte.
//
// Usage: vimarel-species-gen <output.cpp> <first number> <species.tsv> [<first number> <species.tsv>...]
// Each file holds ascending, continuous numbers from its first number on, and stops below the next
// file's first number; a file may still be short (even hold only its header) while it is being written.
#include "Cp1251.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kFieldNames[] = {
    "number", "Russian name", "English name",     "height and weight",     "type",   "chain",
    "family", "stage",        "description form", "description or line 1", "line 2", "line 3"};
constexpr std::size_t kFixedFields = 9; // up to and including the description form
constexpr std::size_t kMaxTextLength = 243;
constexpr std::size_t kMaxLineLength = 245;
constexpr std::size_t kMaxLines = 3;

struct Failure {
    std::string message;
};

struct DataFile {
    std::string path;
    int firstNumber;
};

class Reader {
public:
    explicit Reader(std::string path) : path_(std::move(path)) {}

    [[noreturn]] void Fail(std::size_t line, const std::string& message) const {
        throw Failure{path_ + ":" + std::to_string(line) + ": error: " + message};
    }
    [[noreturn]] void Fail(std::size_t line, std::size_t field, const std::string& message) const {
        Fail(line, "field " + std::to_string(field + 1) + " (" + kFieldNames[field] + "): " + message);
    }

    // The field as code page 1251, or a failure naming the first character that has no byte there.
    std::string Convert(std::size_t line, std::size_t field, const std::string& utf8) const {
        if (utf8.empty())
            Fail(line, field, "empty (two tabs in a row, or a tab at the end of the line?)");
        const std::optional<std::string> text = cp1251::fromUtf8(utf8);
        if (!text)
            FailOnCharacter(line, field, utf8);
        // A control character could only come from an over-long UTF-8 form; a tab or line break must
        // never reach a value.
        for (std::size_t i = 0; i < text->size(); ++i)
            if (static_cast<unsigned char>((*text)[i]) < 0x20)
                Fail(line, field, "control character " + std::to_string((*text)[i]) + " in the value");
        return *text;
    }

    int Integer(std::size_t line, std::size_t field, const std::string& text, std::size_t digits = 0) const {
        if (text.empty() || text.size() > 3 || (digits != 0 && text.size() != digits) ||
            text.find_first_not_of("0123456789") != std::string::npos)
            Fail(line, field,
                 "\"" + text + "\" is not " +
                     (digits ? std::to_string(digits) + " digits"
                             : std::string("a number of up to 3 digits")));
        return std::stoi(text);
    }

private:
    [[noreturn]] void FailOnCharacter(std::size_t line, std::size_t field, const std::string& utf8) const {
        std::u8string_view s(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
        for (std::size_t i = 0; i < s.size();) {
            const std::size_t at = i;
            const long u = cp1251::decodeUtf8(s, i);
            if (u < 0)
                Fail(line, field, "malformed UTF-8 at byte " + std::to_string(at + 1));
            if (cp1251::fromUnicode(static_cast<char32_t>(u)) < 0) {
                char code[24];
                std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(u));
                Fail(line, field,
                     std::string("character ") + code + " \"" + utf8.substr(at, i - at) + "\" at byte " +
                         std::to_string(at + 1) + " is not in code page 1251");
            }
        }
        Fail(line, field, "cannot be converted to code page 1251");
    }

    std::string path_;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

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

// A C++ string literal of the bytes; octal escapes, which never swallow a following character.
std::string Literal(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\"";
}

// Appends the rows of one file to rows; returns the number after its last species.
int GenerateFile(const DataFile& file, const std::string& data, int limit, std::ostringstream& rows) {
    const Reader reader(file.path);
    int expected = file.firstNumber;
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < data.size()) {
        ++lineNo;
        const std::size_t end = data.find('\n', start);
        if (end == std::string::npos)
            reader.Fail(lineNo, "the last line has no line break");
        const std::string line = data.substr(start, end - start);
        start = end + 1;
        if (line.find('\r') != std::string::npos)
            reader.Fail(lineNo, "carriage return in the line (the file must use plain line feeds)");
        if (line.empty())
            reader.Fail(lineNo, "empty line");
        if (lineNo == 1 && line[0] == '#')
            continue; // the header

        const std::vector<std::string> fields = Split(line);
        if (fields.size() < kFixedFields + 1)
            reader.Fail(lineNo, std::to_string(fields.size()) + " fields, expected at least " +
                                    std::to_string(kFixedFields + 1) + " (is a tab missing?)");
        if (fields.size() > kFixedFields + kMaxLines)
            reader.Fail(lineNo, std::to_string(fields.size()) + " fields, expected at most " +
                                    std::to_string(kFixedFields + kMaxLines) + " (a tab inside a value?)");
        std::vector<std::string> text;
        for (std::size_t f = 0; f < fields.size(); ++f)
            text.push_back(reader.Convert(lineNo, f, fields[f]));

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

        rows << "    {" << number << ", " << Literal(text[1]) << ", " << Literal(text[2]) << ",\n     "
             << Literal(text[3]) << ", " << Literal(text[4]) << ",\n     " << Literal(text[5]) << ",\n     "
             << family << ", " << stage << ", " << (lines ? "true" : "false") << ", " << count << ",\n     {";
        for (std::size_t k = 0; k < count; ++k)
            rows << (k ? ",\n      " : "") << Literal(text[kFixedFields + k]);
        rows << "}},\n";
    }
    return expected;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{path + ": error: cannot open the file"};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Generate(const std::vector<DataFile>& files) {
    std::ostringstream rows;
    int count = 0;
    std::string sources;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int limit = i + 1 < files.size() ? files[i + 1].firstNumber : 1000;
        count += GenerateFile(files[i], ReadFile(files[i].path), limit, rows) - files[i].firstNumber;
        sources += (i ? ", " : "") + files[i].path;
    }
    // An empty array is ill-formed; the table always holds at least the terminator.
    return "// Generated by vimarel-species-gen from " + sources +
           "; edit the data, not this file.\n"
           "#include \"SpeciesTable.h\"\n\n"
           "namespace species_data {\n\n"
           "const Row kRows[] = {\n" +
           rows.str() +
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
    const std::string output = argv[1];
    std::remove(output.c_str()); // a failed run must not leave an old table behind
    std::string code;
    try {
        code = Generate(Arguments(argc, argv));
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s\n", f.message.c_str());
        return 1;
    }
    std::ofstream out(output, std::ios::binary);
    out << code;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: error: cannot write the file\n", output.c_str());
        std::remove(output.c_str());
        return 1;
    }
    return 0;
}
