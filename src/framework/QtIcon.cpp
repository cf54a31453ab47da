#include "QtIcon.h"

#include <QImage>
#include <QPixmap>

QIcon ToQIcon(const TRgbImage& image) {
    const QImage view(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Width, image.Height,
                      image.Width * 4, QImage::Format_RGB32);
    return QIcon(QPixmap::fromImage(view.copy()));
}
