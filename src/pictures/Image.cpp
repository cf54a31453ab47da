#include "Image.h"

#include "Form.h"

TImage::TImage(TForm* parent) : TGraphicControl(parent) {
    picture_.OnChange = [this](TObject*) { pictureChanged(); };
}

TImage::~TImage() {
    picture_.OnChange = nullptr;
}

void TImage::pictureChanged() {
    TGraphic* g = picture_.Graphic();
    opaque_ = covers(g);
    // Palettes are realised by the display itself here; only the mark is cleared.
    if (g && g->PaletteModified)
        g->PaletteModified = false;
    if (!drawing_)
        Invalidate();
}

bool TImage::covers(const TGraphic* g) const {
    return g && !g->Transparent() && g->Width() >= Width() && g->Height() >= Height();
}

// Asked at each paint: the bounds may have changed since the picture did.
bool TImage::PaintsAllOfBounds() const {
    const TGraphic* g = picture_.Graphic();
    return covers(g) && g->DrawsEveryPixel();
}

void TImage::Paint() {
    TGraphic* g = picture_.Graphic();
    if (!g)
        return;
    struct Drawing {
        bool& flag;
        explicit Drawing(bool& f) : flag(f) { flag = true; }
        ~Drawing() { flag = false; }
    } drawing(drawing_);
    // Asked even for a 0 x 0 graphic: a lazily decoded one learns its size here.
    g->Draw(Canvas(), {0, 0, g->Width(), g->Height()});
}
