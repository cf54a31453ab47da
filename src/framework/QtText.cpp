#include "QtText.h"

QString ToQString(std::string_view text) {
    // One character per byte, written in place: appending them one by one cost four times as much.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (unsigned char c : text) {
        const char32_t u = cp1251::toUnicode(c);
        *to++ = QChar(static_cast<char16_t>(u == 0 && c != 0 ? 0xFFFD : u));
    }
    return out;
}

AnsiString FromQString(const QString& text) {
    AnsiString out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const int b = cp1251::fromUnicode(ch.unicode());
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}
