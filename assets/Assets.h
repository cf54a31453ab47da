#pragma once
// The pictures built into the program, as complete files in memory. The files lie in assets/ and are
// drawn by the asset tool (tools/assets); the build embeds them.
#include <cstdint>
#include <span>
#include <string_view>

// The six button pictures: 16-bit (5-5-5) Windows bitmaps, yellow words on pure black.
enum class ButtonPicture { Vimarel, Ataki, TmHm, Opisaniya, Rby, Gsc };

// The word a button picture shows, in UTF-8.
constexpr std::string_view ButtonPictureText(ButtonPicture picture) {
    constexpr std::string_view texts[] = {"Вимарел", "Атаки", "TM\\HM", "Описания", "R\\B\\Y", "G\\S\\C"};
    return texts[static_cast<int>(picture)];
}

// The bitmap file of a button picture.
std::span<const std::uint8_t> ButtonPictureFile(ButtonPicture picture);

// The program's icon: a 32 x 32, 24-bit bitmap file.
std::span<const std::uint8_t> IconFile();

// The species window's first picture as a bitmap file: 121 x 120, 8 bits, 256 colours.
std::span<const std::uint8_t> InitialPictureFile();

// The same picture as the window's layout stores it: a length byte (7), "TBitmap", the file's byte
// count as 32 bits little-endian, then the file.
std::span<const std::uint8_t> InitialPictureStored();

// The windows' backdrop, tiled beneath their controls: a 99 x 100, 24-bit night sky.
std::span<const std::uint8_t> StarFieldFile();

// An embedded file by its name in assets/ ("rby.bmp"); empty when there is none.
std::span<const std::uint8_t> AssetFile(std::string_view name);
