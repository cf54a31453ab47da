#pragma once
// The JPEG graphic. Loading keeps the whole file in memory and reads only its header; the picture is
// decoded into a bitmap when it is first drawn, at most once per load.
#include "Bitmap.h"
#include "Graphic.h"
#include "JpegDecoder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The compressed picture: the file's bytes and what its header says. Immutable once made, so copies of
// a graphic share one by reference count.
class TJPEGData {
public:
    TJPEGData() = default;
    // Parses the header of non-empty bytes (throws EJPEG); empty bytes give a 0 x 0 picture. The
    // decompressor that read it comes back in reader, open for decoding these bytes (none for empty
    // ones).
    TJPEGData(std::vector<std::uint8_t> bytes, std::unique_ptr<JpegReader>& reader);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    int Width() const { return header_.width; }
    int Height() const { return header_.height; }
    bool Grayscale() const { return header_.grayscale; }
    bool Progressive() const { return header_.progressive; }

private:
    std::vector<std::uint8_t> bytes_;
    JpegHeader header_;
};

class TJPEGImage : public TGraphic {
public:
    // Options come from JpegDefaults() as it stands now.
    TJPEGImage();
    // A copy shares the compressed data and takes the decoded bitmap as it is.
    TJPEGImage(const TJPEGImage& other);
    TJPEGImage& operator=(const TJPEGImage& other);
    ~TJPEGImage() override;

    void LoadFromStream(std::span<const std::uint8_t> data) override;
    int Width() const override { return data_->Width(); }
    int Height() const override { return data_->Height(); }
    // Decodes first if this load has not been decoded yet. A fatal decoder error is raised after the
    // rows decoded before it are drawn; it is raised once, and the graphic is not decoded again.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    bool HasPalette() const override { return bitmap_ && bitmap_->HasPalette(); }

    const JpegOptions& Options() const { return options_; }
    bool Grayscale() const { return data_->Grayscale(); }
    const TJPEGData& Data() const { return *data_; }
    // None until the first drawing.
    const TBitmap* DecodedBitmap() const { return bitmap_.get(); }

protected:
    // Refuses a file longer than the graphic may hold before reading any of it.
    void LoadFromOpenFile(TPictureFile& file) override;

private:
    // Keeps the bytes as the compressed picture, read straight from a file without another copy.
    void load(std::vector<std::uint8_t> bytes);
    // Returns the decoder's fatal error, if any, for the caller to raise once the bitmap is drawn.
    std::exception_ptr decode();

    std::shared_ptr<const TJPEGData> data_;
    // The load's header reader, kept for the first drawing; it reads data_'s bytes, so it goes first.
    std::unique_ptr<JpegReader> reader_;
    std::unique_ptr<TBitmap> bitmap_;
    JpegOptions options_;
};
