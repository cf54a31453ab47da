#pragma once
// The procedural creature painter: one 121 x 121 picture per species, on a light plain background.
// Everything follows from the portrait (number, types, family, stage); the same portrait always gives
// the same pixels.
#include "Portrait.h"

#include <QImage>

namespace art {

inline constexpr int kPictureSize = 121;

// An opaque RGB32 image of kPictureSize x kPictureSize.
QImage DrawCreature(const Portrait& portrait);

} // namespace art
