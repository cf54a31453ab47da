#pragma once
// A text of a generated table: where it lies in its table's one block of characters. A table of places
// holds no pointers, so the loader has nothing to relocate in it at start-up and its pages stay clean,
// shared with the file.
#include <cstdint>
#include <string_view>

template <const char* Block> struct PackedText {
    std::uint32_t at = 0;
    std::uint32_t size = 0;

    constexpr operator std::string_view() const { return {Block + at, size}; }
};
