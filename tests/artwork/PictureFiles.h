#pragma once
// The species pictures in the repository's Images/ folder, read for the tests: file names, bytes, and
// the pixels as libjpeg or the program's bitmap reader decode them.
#include "PixelStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kSize = 121;
inline constexpr int kLastBitmap = 151;
inline constexpr int kLastSpecies = 251;

// The repository root, where Images lies.
std::filesystem::path SourceDir();
// "001.bmp" to "151.bmp", "152.jpg" to "251.jpg".
std::string FileName(int number);
Bytes ReadBytes(const std::filesystem::path& p);
// The bytes of the species' picture in Images/.
Bytes PictureFile(int number);

// A JPEG file through libjpeg's decoder, its warnings counted rather than printed.
struct JpegResult {
    std::string error; // the message of a fatal error, empty otherwise
    int warnings = 0;
    int width = 0, height = 0, components = 0;
    PixelStore pixels;                     // 24-bit (or 8-bit grey) rows as libjpeg delivers them
    std::uint32_t rgb(int x, int y) const; // 0x00RRGGBB
};
JpegResult DecodeWithLibjpeg(const Bytes& file);

// The species' picture as 0x00RRGGBB rows, top row first, decoded by the bitmap reader or libjpeg.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};
Pixels DecodedPicture(int number);

// Which pixels are the creature: those that differ from the background of the top-left corner by more
// than the tolerance in a channel.
std::vector<bool> CreatureMask(const Pixels& p, int tolerance = 24);

} // namespace pictures
