#pragma once
// The picture container: owns at most one graphic and replaces it as a whole, only on a successful load.
#include "Graphic.h"

#include <memory>

class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Picks the graphic class by the name's extension and loads a new graphic from the file; the
    // current one is replaced only on success.
    void LoadFromFile(const AnsiString& fileName);
    // The stored form of a layout: a length byte, the class name, a 32-bit little-endian byte count and
    // the graphic's own data. The class is looked up among the registry's classes.
    void LoadStored(std::span<const std::uint8_t> data);
    void SetGraphic(std::unique_ptr<TGraphic> graphic);

    // The owner (the picture box) hears of every change.
    TNotifyEvent OnChange;

private:
    void adopt(std::unique_ptr<TGraphic> graphic);
    void changed();
    std::unique_ptr<TGraphic> graphic_;
};

// The part of a file name from the last "." after the last "\" or ":", without the dot.
AnsiString PictureExtension(const AnsiString& fileName);
