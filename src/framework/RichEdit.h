#pragma once
// A read-only text box whose words wrap at its right edge, with a vertical scroll bar only while the
// text is longer than the box. Lines are paragraphs: appending one adds the text and a line break.
#include "WinControl.h"

class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TForm* parent);
    // The whole text, paragraphs separated by "\r\n".
    AnsiString Text() const;
    // Replaces the whole text; a text the box already shows changes nothing.
    void SetText(const AnsiString& text);
    void Clear();
    // Appends text as a paragraph of its own, followed by a line break.
    void AddLine(const AnsiString& text);
};
