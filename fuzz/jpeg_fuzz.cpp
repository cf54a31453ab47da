// Feeds arbitrary bytes to the JPEG decoding as the graphic uses it: the header parse of a load, then
// the full decode of the first drawing from the decompressor that read it, in the 24-bit format and,
// for odd-sized inputs, a fresh decode in the 8-bit one.
// Refusals (EJPEG) are fine; crashes, leaks, reads outside the buffer and undefined behaviour are not,
// nor a decoded store that disagrees with its header.
#include "Exceptions.h"
#include "JpegDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>

static volatile std::uint32_t sink;

// Pictures larger than this are accepted by the decoder but would make single runs slow; their path
// differs from a small picture's only in the sizes.
constexpr std::uint64_t kMaxFuzzPixels = 1u << 22;

static void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// Decodes through the reader that read the header, or from the bytes alone without one.
static void DecodeOnce(const std::uint8_t* data, std::size_t size, JpegReader* reader,
                       const JpegHeader& header, JpegPixelFormat format) {
    JpegOptions options;
    options.pixelFormat = format;
    PixelStore out;
    try {
        if (reader)
            reader->Decode(options, out);
        else
            DecodeJpeg(data, size, options, out);
    } catch (const EJPEG&) {
        Check(out.empty() || (out.width() == header.width && out.height() == header.height));
        return;
    }
    Check(out.width() == header.width && out.height() == header.height);
    Check(out.bitsPerPixel() == 8 || out.bitsPerPixel() == 24);
    Check(out.bitsPerPixel() != 8 || (out.hasPalette() && out.colorTable().size() <= 236));
    // Every pixel of the last row, through the palette when there is one.
    std::uint32_t sum = 0;
    for (int x = 0; x < out.width(); ++x)
        sum += out.rgb(x, out.height() - 1);
    sink = sum;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<JpegReader> reader;
    try {
        reader = std::make_unique<JpegReader>(data, size);
    } catch (const EJPEG&) {
        return 0;
    }
    const JpegHeader header = reader->Header();
    Check(header.width > 0 && header.height > 0);
    Check(static_cast<std::uint64_t>(header.width) * header.height * 3 <= kJpegMaxPixelBytes);
    if (static_cast<std::uint64_t>(header.width) * header.height > kMaxFuzzPixels)
        return 0;
    DecodeOnce(data, size, reader.get(), header, JpegPixelFormat::Bits24);
    if (size % 2 == 1)
        DecodeOnce(data, size, nullptr, header, JpegPixelFormat::Bits8);
    return 0;
}
