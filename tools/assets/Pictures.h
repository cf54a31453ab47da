#pragma once
// The drawings of the asset tool. Each returns the finished pixels at the depth its file is stored in.
#include "PixelStore.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <string>

// Yellow letters with a blue-violet outline, shadow and glow on pure black, 16 bits 5-5-5.
struct ButtonPictureResult {
    PixelStore pixels;
    double blackFraction = 0; // of the stored (5-5-5) pixels
    bool bottomLeftBlack = false;
};
ButtonPictureResult DrawButtonPicture(const QString& text, int width, int height);

// The program's icon: a red hand-held device with a light-blue screen, 32 x 32, 24 bits.
PixelStore DrawIcon();
// The same drawing at size x size pixels over the surround colour (transparent for the desktop's icons).
QImage PaintIcon(int size, QColor surround);

// The species window's first picture: our creature on plain yellow, 121 x 120, 8 bits with 256 colours.
PixelStore DrawInitialPicture();

// The windows' backdrop: a tileable night sky, 99 x 100, 24 bits.
PixelStore DrawStarField();

// The face of the button words, from fonts-dejavu-core; without it the tool stops rather than take another.
inline constexpr const char* kLetterFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
