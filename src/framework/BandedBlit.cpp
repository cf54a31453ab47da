#include "BandedBlit.h"

#include <algorithm>

void BlitInBands(QPainter& painter, const QRect& to, const QImage& source, const QRect& from) {
    constexpr int kBand = 40;
    for (int top = 0; top < to.height(); top += kBand) {
        const int rows = std::min(kBand, to.height() - top);
        painter.drawImage(QRect(to.left(), to.top() + top, to.width(), rows), source,
                          QRect(from.left(), from.top() + top, from.width(), rows));
    }
}
