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
    opaque_ = g && !g->Transparent() && g->Width() >= Width() && g->Height() >= Height();
    // Palettes are realised by the display itself here; only the mark is cleared.
    if (g && g->PaletteModified)
        g->PaletteModified = false;
    if (!drawing_)
        Invalidate();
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
