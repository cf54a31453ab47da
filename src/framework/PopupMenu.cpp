#include "PopupMenu.h"

#include "Application.h"
#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

TMenuItem::~TMenuItem() {
    if (menu_)
        menu_->remove(*this);
}

void TMenuItem::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    if (action_)
        action_->setText(ToQString(caption));
}

void TMenuItem::Click() {
    if (OnClick)
        Application->Dispatch([this] { OnClick(this); });
}

TPopupMenu::TPopupMenu(TForm* owner) : menu_(std::make_unique<QMenu>(owner->Window())) {
    // No tear-off or other extras: the menu holds only its items.
    menu_->setContextMenuPolicy(Qt::PreventContextMenu);
}

TPopupMenu::~TPopupMenu() {
    for (TMenuItem* item : items_) {
        item->menu_ = nullptr;
        item->action_ = nullptr;
    }
}

void TPopupMenu::Add(TMenuItem& item) {
    if (item.menu_)
        item.menu_->remove(item);
    item.menu_ = this;
    item.action_ = menu_->addAction(ToQString(item.caption_));
    QObject::connect(item.action_, &QAction::triggered, [&item] { item.Click(); });
    items_.push_back(&item);
}

void TPopupMenu::remove(TMenuItem& item) {
    items_.erase(std::remove(items_.begin(), items_.end(), &item), items_.end());
    delete item.action_;
    item.action_ = nullptr;
    item.menu_ = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
    menu_->popup(QPoint(x, y));
}

bool TPopupMenu::IsOpen() const {
    return menu_->isVisible();
}
