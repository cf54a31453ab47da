#include "JpegImage.h"

#include "Exceptions.h"

#include <exception>
#include <utility>

TJPEGData::TJPEGData(std::vector<std::uint8_t> bytes, std::unique_ptr<JpegReader>& reader)
    : bytes_(std::move(bytes)) {
    if (bytes_.empty())
        return;
    reader = std::make_unique<JpegReader>(bytes_.data(), bytes_.size());
    header_ = reader->Header();
}

namespace {

const std::shared_ptr<const TJPEGData>& EmptyData() {
    static const auto empty = std::make_shared<const TJPEGData>();
    return empty;
}

} // namespace

TJPEGImage::TJPEGImage() : data_(EmptyData()), options_(JpegDefaults()) {}

TJPEGImage::TJPEGImage(const TJPEGImage& other)
    : TGraphic(), data_(other.data_),
      bitmap_(other.bitmap_ ? std::make_unique<TBitmap>(*other.bitmap_) : nullptr), options_(other.options_) {
}

TJPEGImage& TJPEGImage::operator=(const TJPEGImage& other) {
    if (this != &other) {
        reader_.reset();
        data_ = other.data_;
        bitmap_ = other.bitmap_ ? std::make_unique<TBitmap>(*other.bitmap_) : nullptr;
        options_ = other.options_;
        PaletteModified = true;
        Changed();
    }
    return *this;
}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::LoadFromStream(std::span<const std::uint8_t> data) {
    load(std::vector<std::uint8_t>(data.begin(), data.end()));
}

void TJPEGImage::load(std::vector<std::uint8_t> bytes) {
    // Parsed before anything changes: a refused file leaves this graphic as it was.
    std::unique_ptr<JpegReader> reader;
    auto fresh = std::make_shared<const TJPEGData>(std::move(bytes), reader);
    reader_ = std::move(reader);
    data_ = std::move(fresh);
    bitmap_.reset();
    options_.progressiveEncoding = data_->Progressive();
    PaletteModified = true;
    Changed();
}

void TJPEGImage::LoadFromOpenFile(TPictureFile& file) {
    CheckJpegFileSize(file.Size());
    load(file.ReadAll());
}

std::exception_ptr TJPEGImage::decode() {
    // Attached before decoding, so that a failed decode still counts as done.
    bitmap_ = std::make_unique<TBitmap>();
    const JpegProgress progress{[this](int) {
        if (OnProgress)
            OnProgress(this);
    }};
    // Without a receiver there is nothing to report, and the decoder need not look at the clock.
    const JpegProgress* const reports = OnProgress ? &progress : nullptr;
    // A graphic that was copied rather than loaded has no reader and reads the header again.
    const std::unique_ptr<JpegReader> reader = std::move(reader_);
    PixelStore pixels;
    std::exception_ptr failure;
    try {
        if (reader)
            reader->Decode(options_, pixels, reports);
        else
            DecodeJpeg(data_->Bytes().data(), data_->Bytes().size(), options_, pixels, reports);
    } catch (const EJPEG&) {
        failure = std::current_exception();
    }
    const bool palette = pixels.hasPalette();
    bitmap_->SetPixels(std::move(pixels));
    if (palette) {
        PaletteModified = true;
        Changed();
    }
    return failure;
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) {
    const std::exception_ptr failure = bitmap_ ? nullptr : decode();
    bitmap_->Draw(canvas, rect);
    if (failure)
        std::rethrow_exception(failure);
}
