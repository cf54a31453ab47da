#pragma once
// Which label names which field: the forms place each label just above or left of its field.
#include <QAccessibleInterface>

class QWidget;
class TGraphicControl;

// The label that names a field's widget, or none.
TGraphicControl* LabelOf(const QWidget* field);
// The interface a windowless control is known by.
QAccessibleInterface* AccessibleOf(TGraphicControl* control);
