#pragma once
// Compresses a picture through libjpeg with settings fixed by the caller, so that the same picture and
// settings give the same bytes on the same libjpeg build.
#include <QImage>
#include <cstdint>
#include <vector>

namespace art {

enum class Chroma { Sub420, Full444 };

struct JpegSettings {
    int quality = 90;
    Chroma chroma = Chroma::Sub420;
    bool progressive = false;
    bool optimiseHuffman = false;
    int restartRows = 0; // a restart marker every so many MCU rows; 0 for none
    bool grayscale = false;
};

// Throws std::runtime_error with libjpeg's message when the compressor fails.
std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, const JpegSettings& settings);

} // namespace art
