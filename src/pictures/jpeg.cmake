# The JPEG decoding over libjpeg: header parse and full decode into a pixel store.
list(APPEND VIM_CODEC_SOURCES JpegDecoder.cpp)
