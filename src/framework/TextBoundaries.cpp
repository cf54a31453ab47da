#include "TextBoundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

// Every boundary the finder reports, walked from the start to the end only: each step moves forward or
// ends the walk, so the walk ends on every text.
std::vector<int> finderCuts(const QString& text, QTextBoundaryFinder::BoundaryType type, bool startsOnly) {
    std::vector<int> out{0};
    QTextBoundaryFinder finder(type, text);
    int last = 0;
    for (qsizetype p = finder.toNextBoundary(); p > last && p <= text.size(); p = finder.toNextBoundary()) {
        last = int(p);
        if (!startsOnly || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            out.push_back(last);
    }
    return out;
}

} // namespace

TextBoundaries::TextBoundaries(QString text, std::vector<int> lineStarts)
    : text_(std::move(text)), lineStarts_(std::move(lineStarts)) {}

int TextBoundaries::clamp(int offset) const {
    return std::clamp(offset, 0, length());
}

std::vector<int> TextBoundaries::cuts(QAccessible::TextBoundaryType type) const {
    std::vector<int> out;
    switch (type) {
    case QAccessible::CharBoundary:
        out = finderCuts(text_, QTextBoundaryFinder::Grapheme, false);
        break;
    case QAccessible::WordBoundary:
        out = finderCuts(text_, QTextBoundaryFinder::Word, true);
        break;
    case QAccessible::SentenceBoundary:
        out = finderCuts(text_, QTextBoundaryFinder::Sentence, false);
        break;
    case QAccessible::ParagraphBoundary:
        out.push_back(0);
        for (int i = 0; i < length(); ++i)
            if (text_[i] == QLatin1Char('\n') || text_[i] == QChar::ParagraphSeparator)
                out.push_back(i + 1);
        break;
    case QAccessible::LineBoundary:
        out.push_back(0);
        for (int start : lineStarts_)
            out.push_back(clamp(start));
        break;
    case QAccessible::NoBoundary:
        out.push_back(0);
        break;
    }
    out.push_back(length());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TextPiece TextBoundaries::piece(const std::vector<int>& cuts, std::size_t index) const {
    if (index + 1 >= cuts.size())
        return {QString(), length(), length()};
    return {text_.mid(cuts[index], cuts[index + 1] - cuts[index]), cuts[index], cuts[index + 1]};
}

std::size_t TextBoundaries::indexOf(const std::vector<int>& cuts, int offset) {
    // cuts[0] is 0 and cuts.back() the length, so the piece holding offset ends after it.
    const auto after = std::upper_bound(cuts.begin(), cuts.end(), offset);
    return std::size_t(after - cuts.begin()) - 1;
}

TextPiece TextBoundaries::At(int offset, QAccessible::TextBoundaryType type) const {
    if (type == QAccessible::NoBoundary)
        return {text_, 0, length()};
    const std::vector<int> c = cuts(type);
    return piece(c, indexOf(c, clamp(offset)));
}

TextPiece TextBoundaries::Before(int offset, QAccessible::TextBoundaryType type) const {
    if (type == QAccessible::NoBoundary)
        return {};
    const std::vector<int> c = cuts(type);
    const std::size_t index = indexOf(c, clamp(offset));
    return index == 0 ? TextPiece{} : piece(c, index - 1);
}

TextPiece TextBoundaries::After(int offset, QAccessible::TextBoundaryType type) const {
    if (type == QAccessible::NoBoundary)
        return {QString(), length(), length()};
    const std::vector<int> c = cuts(type);
    return piece(c, indexOf(c, clamp(offset)) + 1);
}
