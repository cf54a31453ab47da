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
    QLineEdit* Line() const;

protected:
    QWidget* MakeWidget(QWidget* window) override;
    void WidgetMade() override;

private:
    void showText();
    // Kept beside the line, which has it only once it is made.
    AnsiString text_;
};
