# The JPEG graphic: compressed bytes kept at load, decoded into a bitmap at the first drawing.
list(APPEND VIM_PICTURE_SOURCES JpegImage.cpp)
