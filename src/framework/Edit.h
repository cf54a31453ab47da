#pragma once
// A read-only single-line edit.
#include "WinControl.h"

class QLineEdit;

class TEdit : public TWinControl {
public:
    explicit TEdit(TForm* parent);
    AnsiString Text() const;
    // Replaces the whole text; a text the edit already shows changes nothing.
    void SetText(const AnsiString& text);
    QLineEdit* Line() const { return line_; }

private:
    QLineEdit* line_;
};
