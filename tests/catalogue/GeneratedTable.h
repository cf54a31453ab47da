#pragma once
// A generated table read back: its block of characters decoded and every place "{at, size}" after it
// replaced by the text it points at, in quotes, byte for byte. An empty text stays "{}".
#include <cstddef>
#include <gtest/gtest.h>
#include <regex>
#include <string>

inline std::string Unpacked(const std::string& code) {
    const std::string start = "const char kCharacters[] =";
    const std::size_t begin = code.find(start);
    if (begin == std::string::npos) {
        ADD_FAILURE() << "no block of characters in\n" << code;
        return code;
    }
    std::string chars;
    std::size_t i = begin + start.size();
    for (; i < code.size() && code[i] != ';'; ++i) {
        if (code[i] != '"')
            continue;
        for (++i; i < code.size() && code[i] != '"'; ++i) {
            if (code[i] != '\\') {
                chars += code[i];
            } else if (code[i + 1] >= '0' && code[i + 1] <= '7') {
                chars += static_cast<char>(std::stoi(code.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                chars += code[++i];
            }
        }
    }
    std::string out = code.substr(0, begin);
    const std::string rows = code.substr(i);
    const std::regex place(R"(\{(\d+), (\d+)\})");
    std::size_t copied = 0;
    for (std::sregex_iterator m(rows.begin(), rows.end(), place), end; m != end; ++m) {
        const auto found = static_cast<std::size_t>(m->position());
        const std::size_t at = std::stoul((*m)[1]), size = std::stoul((*m)[2]);
        out += rows.substr(copied, found - copied);
        if (at + size > chars.size())
            ADD_FAILURE() << m->str() << " lies outside the " << chars.size() << " characters";
        else
            out += '"' + chars.substr(at, size) + '"';
        copied = found + static_cast<std::size_t>(m->length());
    }
    return out + rows.substr(copied);
}
