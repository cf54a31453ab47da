#pragma once
// The embedded files as the build generates them (Embed.cmake): name and bytes of each file in assets/.
#include <cstddef>
#include <cstdint>
#include <span>

struct AssetBlob {
    const char* name;
    std::span<const std::uint8_t> bytes;
};

extern const AssetBlob kAssetBlobs[];
extern const std::size_t kAssetBlobCount;
