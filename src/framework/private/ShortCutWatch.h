#pragma once
// The keyboard's way to the windowless controls: a shortcut pressed in a form's active window presses
// the control that carries it.
#include "ShortCut.h"

#include <QObject>
#include <memory>

class QKeyEvent;

// The shortcut a key press is, or none: Alt alone with a key of the main digit row.
TShortCut ShortCutOf(const QKeyEvent& event);

// To be installed on the application, ahead of every widget.
std::unique_ptr<QObject> MakeShortCutWatch();
