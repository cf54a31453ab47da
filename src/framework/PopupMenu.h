#pragma once
// A popup menu of command items, opened at a point of the screen. The items are the form's own fields,
// added to their menu; whichever of an item and its menu goes first, the other stays sound.
#include "Cp1251.h"
#include "Object.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class TForm;
class TPopupMenu;

class TMenuItem : public TObject {
public:
    TMenuItem() = default;
    ~TMenuItem() override;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    AnsiString Name;
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    TPopupMenu* Menu() const { return menu_; }
    // What choosing the item does: its OnClick, through the application's dispatch.
    void Click();

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    AnsiString caption_;
    TPopupMenu* menu_ = nullptr;
    QAction* action_ = nullptr; // owned by the menu's widget
};

class TPopupMenu : public TObject {
public:
    // The owner's window is the menu's parent on the desktop.
    explicit TPopupMenu(TForm* owner);
    ~TPopupMenu() override;
    TPopupMenu(const TPopupMenu&) = delete;
    TPopupMenu& operator=(const TPopupMenu&) = delete;

    AnsiString Name;
    void Add(TMenuItem& item);
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem& Items(int index) const { return *items_.at(static_cast<std::size_t>(index)); }
    // Opens the menu with its top-left corner at the screen point and returns at once; the item the
    // user chooses runs its OnClick from the message loop.
    void Popup(int x, int y);
    bool IsOpen() const;

private:
    friend class TMenuItem;
    void remove(TMenuItem& item);
    std::unique_ptr<QMenu> menu_;
    std::vector<TMenuItem*> items_;
};
