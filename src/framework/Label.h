#pragma once
// A windowless caption, sized to its text, painting its own background in the parent's colour.
#include "GraphicControl.h"

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TForm* parent);
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    void Paint() override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::StaticText; }
    AnsiString AccessibleText() const override { return caption_; }

protected:
    void SettleBounds() override;

private:
    void autoSize();
    AnsiString caption_;
};
