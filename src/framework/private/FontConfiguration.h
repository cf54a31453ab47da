#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>

// Makes the face the program draws with the only one Qt's font database sees, instead of loading the
// desktop's whole font configuration (most of start-up otherwise): the same pixels, since the fonts fix
// their own hinting and anti-aliasing. Called before Qt starts; false, and nothing changed, when the
// face is not installed.
bool UseOwnFontConfiguration();

// The same with the face looked for in these folders, in order; when none holds it, says so in one line
// on the stream, as the labels' sizes then differ from their layout.
bool UseOwnFace(std::span<const char* const> folders, std::FILE* warnings);

// The whole-file checksum a TrueType face keeps in its header (head.checksumAdjustment): which file of
// the face it is. nullopt when the file cannot be read or is not a face.
std::optional<std::uint32_t> FaceChecksum(const char* path);
// The same for the regular face of the program's configuration, once it is the current one.
std::optional<std::uint32_t> OwnFaceChecksum();
