#pragma once
// A bare Qt window doing one of our windows' jobs with Qt's own widgets: 536 x 370, the window's
// catalogue lists at our lists' place (the first shown), a line edit for every "Edit" field, a text edit
// for every "RichEdit" field and a picture box where the records load pictures, all filled from the
// row's record when the current row changes. It draws no backdrop and no buttons.
#include "Assignment.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace anchor {

class CatalogueWindow : public QWidget {
public:
    // window: the catalogues' window name, e.g. "Form4".
    explicit CatalogueWindow(const std::string& window);
    QListWidget* FirstList() const { return lists_.front(); }
    // The picture box, or null when the window shows no pictures.
    QLabel* Picture() const { return picture_; }
    QWidget* Field(const std::string& name) const;

private:
    void fill(const CatalogueRecord& record);
    std::vector<QListWidget*> lists_;
    std::map<std::string, QLineEdit*, std::less<>> edits_;
    std::map<std::string, QTextEdit*, std::less<>> boxes_;
    QLabel* picture_ = nullptr;
};

} // namespace anchor
