#pragma once
// What the build-time generators share: reading a data file (UTF-8, one record a line, tab-separated,
// an optional "#" header on the first line), converting each field to code page 1251 with an error that
// names file, line and field, and writing the C++ literals. No field is trimmed.
#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace datafile {

// A fault of the data; main prints the message and fails the build.
struct Failure {
    std::string message;
};

class Reader {
public:
    // fieldNames name the fields in error messages, field 1 first.
    Reader(std::string path, std::span<const char* const> fieldNames)
        : path_(std::move(path)), fieldNames_(fieldNames) {}

    const std::string& Path() const { return path_; }
    [[noreturn]] void Fail(std::size_t line, const std::string& message) const;
    [[noreturn]] void Fail(std::size_t line, std::size_t field, const std::string& message) const;

    // The field as code page 1251, or a failure naming the first character that has no byte there.
    std::string Convert(std::size_t line, std::size_t field, const std::string& utf8) const;
    // Every field as code page 1251.
    std::vector<std::string> ConvertAll(std::size_t line, const std::vector<std::string>& fields) const;
    // Fails unless the record has from min to max fields.
    void FieldCount(std::size_t line, const std::vector<std::string>& fields, std::size_t min,
                    std::size_t max) const;
    // A number of up to 3 digits (exactly digits of them, when given).
    int Integer(std::size_t line, std::size_t field, const std::string& text, std::size_t digits = 0) const;
    // Fails unless the converted text is first to last characters long (one byte each in code page 1251).
    void Length(std::size_t line, std::size_t field, const std::string& text, std::size_t first,
                std::size_t last) const;

    // Calls record(line number, fields) for every line but the header; a carriage return, an empty line
    // or a last line without its line break fail.
    void ForEachRecord(const std::string& data,
                       const std::function<void(std::size_t, const std::vector<std::string>&)>& record) const;

private:
    [[noreturn]] void FailOnCharacter(std::size_t line, std::size_t field, const std::string& utf8) const;

    std::string path_;
    std::span<const char* const> fieldNames_;
};

std::vector<std::string> Split(const std::string& line);
// A C++ string literal of the bytes; octal escapes, which never swallow a following character.
std::string Literal(const std::string& bytes);
std::string ReadFile(const std::string& path);
// The opening of a generated table's definition, "constinit const type name[] = {": without constinit
// the compiler fills a table of texts at every start, with code larger than the table.
std::string TableStart(const std::string& type, const std::string& name);

// The characters of a generated table's texts, each text kept once, and where each lies in them: the
// tables hold these places instead of pointers (see PackedText.h).
class TextBlock {
public:
    // The initialiser of the text's place, "{at, size}".
    std::string Place(const std::string& bytes);
    // The definition of the block under the name.
    std::string Code(const std::string& name) const;

private:
    std::string characters_;
    std::map<std::string, std::size_t> at_;
};
// Writes the generated code, or reports why not; the output never survives a failure.
int WriteOutput(const std::string& output, const std::function<std::string()>& generate);

} // namespace datafile
