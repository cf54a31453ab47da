#pragma once
// The pieces of a field's text that a screen reader asks for: the character, word, sentence, line or
// paragraph at, before or after an offset. Offsets outside the text are clamped to it; the end of the
// text is answered as an empty piece there.
#include <QAccessible>
#include <QString>
#include <vector>

struct TextPiece {
    QString text;
    int start = 0;
    int end = 0;
};

class TextBoundaries {
public:
    // lineStarts: where each shown line begins, in ascending order; none for a single line.
    TextBoundaries(QString text, std::vector<int> lineStarts = {});

    TextPiece At(int offset, QAccessible::TextBoundaryType type) const;
    TextPiece Before(int offset, QAccessible::TextBoundaryType type) const;
    TextPiece After(int offset, QAccessible::TextBoundaryType type) const;

private:
    int length() const { return int(text_.size()); }
    int clamp(int offset) const;
    // Ascending, from 0 to the length: the starts of the pieces, then the end.
    std::vector<int> cuts(QAccessible::TextBoundaryType type) const;
    // The piece that begins at cuts[index], or an empty one at the end.
    TextPiece piece(const std::vector<int>& cuts, std::size_t index) const;
    // The index of the piece holding offset; the number of pieces for the end of the text.
    static std::size_t indexOf(const std::vector<int>& cuts, int offset);

    QString text_;
    std::vector<int> lineStarts_;
};
