#include "Assets.h"

#include "AssetBlobs.h"

std::span<const std::uint8_t> AssetFile(std::string_view name) {
    for (std::size_t i = 0; i < kAssetBlobCount; ++i)
        if (name == kAssetBlobs[i].name)
            return kAssetBlobs[i].bytes;
    return {};
}

std::span<const std::uint8_t> ButtonPictureFile(ButtonPicture picture) {
    switch (picture) {
    case ButtonPicture::Vimarel:
        return AssetFile("vimarel.bmp");
    case ButtonPicture::Ataki:
        return AssetFile("ataki.bmp");
    case ButtonPicture::TmHm:
        return AssetFile("tmhm.bmp");
    case ButtonPicture::Opisaniya:
        return AssetFile("opisaniya.bmp");
    case ButtonPicture::Rby:
        return AssetFile("rby.bmp");
    case ButtonPicture::Gsc:
        return AssetFile("gsc.bmp");
    }
    return {};
}

std::span<const std::uint8_t> IconFile() {
    return AssetFile("icon.bmp");
}

std::span<const std::uint8_t> InitialPictureFile() {
    return AssetFile("initial.bmp");
}

std::span<const std::uint8_t> InitialPictureStored() {
    return AssetFile("initial.tbitmap");
}

std::span<const std::uint8_t> StarFieldFile() {
    return AssetFile("starfield.bmp");
}
