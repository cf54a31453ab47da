#pragma once
// A read-only text box. Lines are paragraphs: appending one adds the text and a line break. Scroll bars
// and word wrap are set per control; a scroll bar shows only while the text does not fit that way.
#include "WinControl.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TForm* parent);
    // The whole text, paragraphs separated by "\r\n", exactly as it was given.
    AnsiString Text() const { return text_; }
    // Replaces the whole text; a text the box already shows changes nothing.
    void SetText(const AnsiString& text);
    void Clear();
    // Appends text as a paragraph of its own, followed by a line break.
    void AddLine(const AnsiString& text);

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

private:
    void applyScrolling();
    // Kept beside the widget, since Qt reads some characters back as others (a no-break space as a
    // blank), and the comparison must be exact for every byte.
    AnsiString text_;
    TScrollStyle scrollBars_ = ssVertical;
    bool wordWrap_ = true;
};
