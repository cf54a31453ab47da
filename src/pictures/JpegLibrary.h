#pragma once
// libjpeg, loaded when the first JPEG is read rather than with the program: a session starts on a
// bitmap, and a library loaded at start-up costs its mapping and relocations before the first frame.
// Everything here that calls libjpeg goes through this table.
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

struct JpegLibrary {
    decltype(&jpeg_std_error) std_error;
    decltype(&jpeg_CreateDecompress) CreateDecompress;
    decltype(&jpeg_destroy_decompress) destroy_decompress;
    decltype(&jpeg_mem_src) mem_src;
    decltype(&jpeg_read_header) read_header;
    decltype(&jpeg_has_multiple_scans) has_multiple_scans;
    decltype(&jpeg_start_decompress) start_decompress;
    decltype(&jpeg_read_scanlines) read_scanlines;
    decltype(&jpeg_finish_decompress) finish_decompress;

    // The decompressor's set-up, as jpeglib.h's jpeg_create_decompress gives it.
    void create_decompress(j_decompress_ptr cinfo) const {
        CreateDecompress(cinfo, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    }
};

// The library, loaded at the first call and kept for the process. Throws EJPEG, with the loader's
// reason, when it cannot be loaded.
const JpegLibrary& Jpeg();
