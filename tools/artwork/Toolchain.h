#pragma once
// The libraries whose releases change the drawn bytes (Qt's painter, libjpeg's compressor), as one line
// of text: the committed pictures are only reproducible with the same ones.
#include <string>

namespace art {

std::string Toolchain();

} // namespace art
