#pragma once
// What a screen reader sees of the text fields: a text of the framework's own that answers every
// offset and boundary, the field named by its label (or by a name of its own), and no way to write
// into a read-only field.
#include <QAccessibleInterface>

class QObject;

// The interface of a line edit or text box, or none for another object.
QAccessibleInterface* MakeFieldAccessible(QObject* object);
