#include "DataFile.h"

#include "Cp1251.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace datafile {

void Reader::Fail(std::size_t line, const std::string& message) const {
    throw Failure{path_ + ":" + std::to_string(line) + ": error: " + message};
}

void Reader::Fail(std::size_t line, std::size_t field, const std::string& message) const {
    const std::string name = field < fieldNames_.size() ? fieldNames_[field] : "extra";
    Fail(line, "field " + std::to_string(field + 1) + " (" + name + "): " + message);
}

std::string Reader::Convert(std::size_t line, std::size_t field, const std::string& utf8) const {
    if (utf8.empty())
        Fail(line, field, "empty (two tabs in a row, or a tab at the end of the line?)");
    const std::optional<std::string> text = cp1251::fromUtf8(utf8);
    if (!text)
        FailOnCharacter(line, field, utf8);
    // A control character could only come from an over-long UTF-8 form; a tab or line break must never
    // reach a value.
    for (std::size_t i = 0; i < text->size(); ++i)
        if (static_cast<unsigned char>((*text)[i]) < 0x20)
            Fail(line, field, "control character " + std::to_string((*text)[i]) + " in the value");
    return *text;
}

int Reader::Integer(std::size_t line, std::size_t field, const std::string& text, std::size_t digits) const {
    if (text.empty() || text.size() > 3 || (digits != 0 && text.size() != digits) ||
        text.find_first_not_of("0123456789") != std::string::npos)
        Fail(line, field,
             "\"" + text + "\" is not " +
                 (digits ? std::to_string(digits) + " digits" : std::string("a number of up to 3 digits")));
    return std::stoi(text);
}

void Reader::Length(std::size_t line, std::size_t field, const std::string& text, std::size_t first,
                    std::size_t last) const {
    if (text.size() < first || text.size() > last)
        Fail(line, field,
             std::to_string(text.size()) + " characters, expected " + std::to_string(first) + " to " +
                 std::to_string(last));
}

void Reader::ForEachRecord(
    const std::string& data,
    const std::function<void(std::size_t, const std::vector<std::string>&)>& record) const {
    std::size_t lineNo = 0;
    std::size_t start = 0;
    while (start < data.size()) {
        ++lineNo;
        const std::size_t end = data.find('\n', start);
        if (end == std::string::npos)
            Fail(lineNo, "the last line has no line break");
        const std::string line = data.substr(start, end - start);
        start = end + 1;
        if (line.find('\r') != std::string::npos)
            Fail(lineNo, "carriage return in the line (the file must use plain line feeds)");
        if (line.empty())
            Fail(lineNo, "empty line");
        if (lineNo == 1 && line[0] == '#')
            continue; // the header
        record(lineNo, Split(line));
    }
}

std::vector<std::string> Reader::ConvertAll(std::size_t line, const std::vector<std::string>& fields) const {
    std::vector<std::string> text;
    for (std::size_t f = 0; f < fields.size(); ++f)
        text.push_back(Convert(line, f, fields[f]));
    return text;
}

void Reader::FieldCount(std::size_t line, const std::vector<std::string>& fields, std::size_t min,
                        std::size_t max) const {
    const std::size_t n = fields.size();
    if (n >= min && n <= max)
        return;
    const bool few = n < min;
    const std::string bound = min == max ? "" : few ? "at least " : "at most ";
    Fail(line, std::to_string(n) + " fields, expected " + bound + std::to_string(few ? min : max) +
                   (few ? " (is a tab missing?)" : " (a tab inside a field?)"));
}

void Reader::FailOnCharacter(std::size_t line, std::size_t field, const std::string& utf8) const {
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

std::string TableStart(const std::string& type, const std::string& name) {
    return "constinit const " + type + " " + name + "[] = {\n";
}

std::string TextBlock::Place(const std::string& bytes) {
    if (bytes.empty())
        return "{}";
    const auto [it, added] = at_.try_emplace(bytes, characters_.size());
    if (added)
        characters_ += bytes;
    return "{" + std::to_string(it->second) + ", " + std::to_string(bytes.size()) + "}";
}

std::string TextBlock::Code(const std::string& name) const {
    constexpr std::size_t kLine = 64; // characters a line of the literal
    std::string code = "const char " + name + "[] =";
    for (std::size_t at = 0; at < characters_.size(); at += kLine)
        code += "\n    " + Literal(characters_.substr(at, kLine));
    return code + (characters_.empty() ? " \"\";\n" : ";\n");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{path + ": error: cannot open the file"};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WriteOutput(const std::string& output, const std::function<std::string()>& generate) {
    std::remove(output.c_str()); // a failed run must not leave an old table behind
    std::string code;
    try {
        code = generate();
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

} // namespace datafile
