#pragma once
// libjpeg reports a fatal error through error_exit, which must not return: this manager jumps back to the
// setjmp of the function that drives libjpeg, keeps the error's text, counts the warnings and prints
// nothing. The program's decoder uses it, and so do the tools, tests and benchmarks that drive libjpeg
// themselves.
//
//     JpegJump err;
//     cinfo.err = err.Manager();
//     if (setjmp(err.jump)) ... // libjpeg failed: err.pub.msg_code, err.message
//
// The function that calls setjmp must hold no objects with destructors, as libjpeg leaves it by longjmp.
#include "JpegLibrary.h"

#include <csetjmp>

struct JpegJump {
    jpeg_error_mgr pub; // first: libjpeg hands the hooks a pointer to it
    std::jmp_buf jump;
    int warnings;
    char message[JMSG_LENGTH_MAX];

    // libjpeg's standard manager with the hooks in place, for cinfo.err. Throws EJPEG without libjpeg.
    jpeg_error_mgr* Manager() {
        Jpeg().std_error(&pub);
        pub.error_exit = Exit;
        pub.output_message = [](j_common_ptr) {};
        pub.emit_message = [](j_common_ptr cinfo, int level) {
            if (level < 0)
                ++Of(cinfo).warnings;
        };
        warnings = 0;
        message[0] = '\0';
        return &pub;
    }

private:
    static JpegJump& Of(j_common_ptr cinfo) { return *reinterpret_cast<JpegJump*>(cinfo->err); }
    [[noreturn]] static void Exit(j_common_ptr cinfo) {
        JpegJump& self = Of(cinfo);
        self.pub.format_message(cinfo, self.message);
        std::longjmp(self.jump, 1);
    }
};
