#pragma once
// A single-selection list box whose rows are fixed at start-up. OnClick is raised for every change of
// selection by the user, with the mouse or the keyboard, and never when the program selects.
#include "WinControl.h"

#include <memory>
#include <vector>

class ListRows;
class ListWidget;

class TListBox : public TWinControl {
public:
    explicit TListBox(TForm* parent);
    ~TListBox() override;

    void SetItems(std::vector<AnsiString> items);
    const std::vector<AnsiString>& Items() const;
    int Count() const;
    // Whether row i is selected; EListError "List index out of bounds (%d)" outside 0 to n - 1.
    bool Selected(int index) const;
    int ItemIndex() const { return itemIndex_; }
    // The program's own selection, which raises no OnClick.
    void SetItemIndex(int index);
    void SetItemHeight(int height);
    int ItemHeight() const;
    // Pixels a row's text may take beside the frame and the scroll bar.
    int TextRoom() const;
    int TextWidth(int index) const;
    // The rows grow with the font.
    void ChangeScale(int m, int d) override;

    TNotifyEvent OnClick;

protected:
    QWidget* MakeWidget(QWidget* window) override;
    void WidgetMade() override;

private:
    friend class ListWidget;
    // A selection the user made; OnClick follows even when the row was already selected.
    void userSelects(int index);
    int rowAt(int y) const;

    ListWidget* list() const;
    // Selects the program's row in the view and scrolls it into sight.
    void showSelection();
    // The rows as the view shows them; they keep the texts.
    std::unique_ptr<ListRows> rows_;
    int itemIndex_ = -1;
};
