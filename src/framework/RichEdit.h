#pragma once
// A read-only text box. Lines are paragraphs: appending one adds the text and a line break. Scroll bars
// and word wrap are set per control; a scroll bar shows only while the text does not fit that way.
// The user may select in it with mouse and keyboard; the selection shows only while the box has the
// focus, and stays when the focus leaves. Its only context menu is the popup menu given to it.
#include "WinControl.h"

#include <map>
#include <utility>

class TPopupMenu;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TRichEdit : public TWinControl {
public:
    explicit TRichEdit(TForm* parent);
    ~TRichEdit() override;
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

    // Opened by a right click at the pointer, or by the Menu key or Shift+F10 at the top-left corner.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    // The selected text, paragraphs separated by "\r\n".
    AnsiString SelText() const;
    // The copy command: the selection, as plain text only, onto the desktop's clipboard; with nothing
    // selected the clipboard keeps what it held.
    void CopyToClipboard();

protected:
    QWidget* MakeWidget(QWidget* window) override;
    void WidgetMade() override;

private:
    friend class RichBox;
    void popupAt(int screenX, int screenY);
    void applyScrolling();
    // An emptying and the lines a handler appends reach the box as one text when the program next waits
    // for events, or as soon as anything uses the box, so it lays its text out once.
    void appendLater();
    void finishAppending();
    // Hands the whole text to the box.
    void showText();
    bool appending_ = false;
    // While the box takes a new text in.
    bool showingText_ = false;
    // Whether the vertical bar showed after a text (by its hash) came in with the bar shown or not.
    std::map<std::pair<std::size_t, bool>, bool> barAfter_;
    // Kept beside the widget, since Qt reads some characters back as others (a no-break space as a
    // blank), and the comparison must be exact for every byte.
    AnsiString text_;
    TScrollStyle scrollBars_ = ssVertical;
    bool wordWrap_ = true;
    TPopupMenu* popupMenu_ = nullptr;
};
