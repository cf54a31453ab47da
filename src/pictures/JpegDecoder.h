#pragma once
// JPEG decoding over libjpeg, on byte buffers and pixel stores only (no Qt), so that it builds and fuzzes
// on its own. The JPEG graphic parses the header when a file loads and decodes the whole picture when it
// is first drawn; both go through this file. Every fatal decoder error arrives as EJPEG
// ("JPEG error #%d" with libjpeg's own message code); warnings are silent.
#include "PixelStore.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

enum class JpegPerformance { BestQuality, BestSpeed };
enum class JpegPixelFormat { Bits24, Bits8 };
// A power-of-two reduction: the picture is decoded at 1/1, 1/2, 1/4 or 1/8 of its size.
enum class JpegScale { FullSize = 0, Half = 1, Quarter = 2, Eighth = 3 };

// A JPEG graphic's options. Each graphic copies them from JpegDefaults() when it is created.
struct JpegOptions {
    int compressionQuality = 90;
    bool grayscale = false;
    JpegPerformance performance = JpegPerformance::BestQuality;
    JpegPixelFormat pixelFormat = JpegPixelFormat::Bits24;
    // Intermediate passes are never shown: the picture appears when it is complete.
    bool progressiveDisplay = false;
    // Replaced at load by whether the file has several scans.
    bool progressiveEncoding = false;
    JpegScale scale = JpegScale::FullSize;
    bool smoothing = true;
};

// The process-wide defaults record. The program never changes it, so every graphic decodes at 24 bits;
// tests set other options here.
JpegOptions& JpegDefaults();

struct JpegHeader {
    int width = 0;
    int height = 0;
    bool grayscale = false;   // the file's colour space is grayscale
    bool progressive = false; // the file has more than one scan
};

// Decoder progress: at most one report per interval, and only when the percentage changed. The callback
// runs inside libjpeg, so whatever it throws is swallowed there.
struct JpegProgress {
    std::function<void(int percent)> report;
    std::chrono::milliseconds interval{500};
};

// Hostile-file limits. A header whose width * height * 3 exceeds kJpegMaxPixelBytes is refused with
// libjpeg's "image too big" code; the decoder's own work memory (the whole-image coefficient buffer of a
// progressive file) is capped; scans beyond kJpegMaxScans are not read, as if the file ended there.
inline constexpr std::uint64_t kJpegMaxPixelBytes = 256ull << 20;
inline constexpr long kJpegMaxDecoderMemory = 256l << 20;
inline constexpr int kJpegMaxScans = 100;
// The largest file a JPEG graphic holds in memory: no picture within kJpegMaxPixelBytes needs more.
inline constexpr std::uint64_t kJpegMaxFileBytes = kJpegMaxPixelBytes;

// Refuses a file longer than kJpegMaxFileBytes before any of it is read: EJPEG with libjpeg's
// "insufficient memory" code.
void CheckJpegFileSize(std::uint64_t size);

// Reads the header of a JPEG held in memory; an image is required. Throws EJPEG.
JpegHeader ReadJpegHeader(const std::uint8_t* data, std::size_t size);

// A decompressor that has read the header of a JPEG held in memory and stays open for its decode, so
// that a load's header parse serves the first drawing too. The bytes must stay where they are for its
// life.
class JpegReader {
public:
    // Reads the header as ReadJpegHeader does. Throws EJPEG.
    JpegReader(const std::uint8_t* data, std::size_t size);
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader();

    const JpegHeader& Header() const { return header_; }
    // DecodeJpeg over the reader's bytes. The decompressor is released at the end, also when it fails;
    // a later call reads the header again.
    void Decode(const JpegOptions& options, PixelStore& out, const JpegProgress* progress = nullptr);

    struct Session;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    JpegHeader header_;
    std::unique_ptr<Session> session_; // open while it holds a read header
};

// Decodes the whole picture into out: 24 bits per pixel (blue, green, red), or 8 bits with a palette of
// the colours used when the output is grayscale or options.pixelFormat is Bits8. Four-component (CMYK,
// YCCK) files become 24-bit RGB. Throws EJPEG on a fatal decoder error; out then holds what was decoded
// before it (an empty store when the error came before the first row).
void DecodeJpeg(const std::uint8_t* data, std::size_t size, const JpegOptions& options, PixelStore& out,
                const JpegProgress* progress = nullptr);
