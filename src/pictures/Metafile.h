#pragma once
// Formats the registry knows but the catalogue never reaches: they refuse every file.
#include "Graphic.h"

class TRefusedGraphic : public TGraphic {
public:
    explicit TRefusedGraphic(const char* message) : message_(message) {}
    void LoadFromStream(std::span<const std::uint8_t> data) override;
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void Draw(TCanvas&, const TRect&) override {}

protected:
    // Refused before anything is read.
    void LoadFromOpenFile(TPictureFile&) override { LoadFromStream({}); }

private:
    const char* message_;
};

class TMetafile : public TRefusedGraphic {
public:
    TMetafile() : TRefusedGraphic("Metafile image is not valid") {}
};

class TIcon : public TRefusedGraphic {
public:
    TIcon() : TRefusedGraphic("Icon image is not valid") {}
};
