#pragma once
// The one place where code page 1251 texts become Qt's Unicode strings and back.
#include "Cp1251.h"

#include <QString>

QString ToQString(std::string_view text);
AnsiString FromQString(const QString& text);
