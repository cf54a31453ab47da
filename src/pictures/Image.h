#pragma once
// The picture box: draws its picture unscaled at its top-left corner, clipped to its bounds; what lies
// beneath shows where the picture does not cover the box.
#include "GraphicControl.h"
#include "Picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TForm* parent);
    ~TImage() override;

    TPicture& Picture() { return picture_; }
    bool Opaque() const { return opaque_; }
    void Paint() override;
    bool PaintsAllOfBounds() const override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Image; }

private:
    void pictureChanged();
    bool covers(const TGraphic* g) const;
    TPicture picture_;
    bool drawing_ = false;
    bool opaque_ = false;
};
