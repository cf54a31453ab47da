#include "CatalogueWindow.h"

#include "Catalogues.h"
#include "Cp1251.h"

#include <QPixmap>

#include <algorithm>

namespace anchor {

namespace {

QString text(std::string_view value) {
    return QString::fromStdString(cp1251::toUtf8(value));
}

// "Edit1" before "Edit2" before "Edit10"; edits before rich edits.
bool fieldOrder(const std::string& a, const std::string& b) {
    const auto key = [](const std::string& s) {
        const auto digits = s.find_first_of("0123456789");
        return std::make_tuple(s.rfind("Rich", 0) == 0, s.substr(0, digits),
                               digits == std::string::npos ? 0 : std::stoi(s.substr(digits)));
    };
    return key(a) < key(b);
}

} // namespace

CatalogueWindow::CatalogueWindow(const std::string& window) {
    setFixedSize(536, 370);
    setWindowTitle(QString::fromStdString(window));
    std::vector<std::string> fields;
    bool pictures = false;
    for (const CatalogueList* c : AllCatalogues()) {
        if (c->window != window)
            continue;
        auto* list = new QListWidget(this);
        list->setGeometry(8, 32, 121, 297);
        for (const AnsiString& item : c->items)
            list->addItem(text(item));
        list->setVisible(lists_.empty());
        connect(list, &QListWidget::currentRowChanged, this, [this, c](int row) {
            if (row >= 0 && row < static_cast<int>(c->records.size()))
                fill(c->records[static_cast<std::size_t>(row)]);
        });
        lists_.push_back(list);
        for (const CatalogueRecord& r : c->records)
            for (const FieldAssignment& a : r.fields) {
                if (a.kind == AssignKind::Picture)
                    pictures = true;
                else if (std::find(fields.begin(), fields.end(), a.target) == fields.end())
                    fields.emplace_back(a.target);
            }
    }
    std::sort(fields.begin(), fields.end(), fieldOrder);
    if (pictures) {
        picture_ = new QLabel(this);
        picture_->setGeometry(408, 32, 121, 121);
        picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A column beside the lists, narrower beside the picture box.
    int y = 32;
    for (const std::string& name : fields) {
        const int width = picture_ && y < 153 ? 265 : 393;
        if (name.rfind("Rich", 0) == 0) {
            auto* box = new QTextEdit(this);
            box->setReadOnly(true);
            box->setGeometry(136, y, width, 105);
            boxes_[name] = box;
            y += 153;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(true);
            edit->setGeometry(136, y, width, 21);
            edits_[name] = edit;
            y += 48;
        }
    }
    lists_.front()->setFocus();
}

QWidget* CatalogueWindow::Field(const std::string& name) const {
    if (const auto e = edits_.find(name); e != edits_.end())
        return e->second;
    const auto b = boxes_.find(name);
    return b == boxes_.end() ? nullptr : b->second;
}

void CatalogueWindow::fill(const CatalogueRecord& record) {
    for (const FieldAssignment& a : record.fields) {
        switch (a.kind) {
        case AssignKind::Picture: {
            std::string path(a.value);
            std::replace(path.begin(), path.end(), '\\', '/');
            picture_->setPixmap(QPixmap(QString::fromStdString(path)));
            break;
        }
        case AssignKind::Text:
            if (const auto e = edits_.find(a.target); e != edits_.end())
                e->second->setText(text(a.value));
            else if (const auto b = boxes_.find(a.target); b != boxes_.end())
                b->second->setPlainText(text(a.value));
            break;
        case AssignKind::Clear:
            if (const auto b = boxes_.find(a.target); b != boxes_.end())
                b->second->clear();
            break;
        case AssignKind::Line:
            if (const auto b = boxes_.find(a.target); b != boxes_.end())
                b->second->append(text(a.value));
            break;
        }
    }
}

} // namespace anchor
