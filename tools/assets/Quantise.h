#pragma once
#include "PixelStore.h"

#include <cstdint>
#include <vector>

// An 8-bit store with a full 256-entry colour table for 0x00RRGGBB pixels: the given background colour
// is entry 0, kept exact; the other colours are reduced by median cut when there are more than
// maxColours - 1 of them, so that only the first maxColours entries are used.
PixelStore Quantise(int width, int height, const std::vector<std::uint32_t>& rgb, std::uint32_t background,
                    int maxColours = 256);
