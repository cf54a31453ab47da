#pragma once
// The runtime's exception classes. Program code raises them; the framework's one dispatcher catches
// whatever escapes a handler and reports it.
#include "Cp1251.h"

#include <exception>
#include <string_view>

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : message_(std::move(message)) {}
    const AnsiString& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    AnsiString message_;
};

#define VIM_EXCEPTION(Name, Base)                                                                            \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
    }

VIM_EXCEPTION(EListError, Exception);
VIM_EXCEPTION(EStreamError, Exception);
VIM_EXCEPTION(EFOpenError, EStreamError);
VIM_EXCEPTION(EReadError, EStreamError);
VIM_EXCEPTION(EInvalidGraphic, Exception);
VIM_EXCEPTION(EJPEG, Exception);
VIM_EXCEPTION(EWin32Error, Exception);
VIM_EXCEPTION(EInvalidOperation, Exception);

#undef VIM_EXCEPTION

// Memory ran out. The dispatcher reports a std::bad_alloc as this, never by its C++ name.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Out of memory") {}
};

// Replaces the first "%s" or "%d" of a resource string with arg.
AnsiString FmtStr(std::string_view format, std::string_view arg);
AnsiString FmtStr(std::string_view format, long long arg);

// The report's text: a "." is appended when the last byte is above "." (unsigned, code page 1251).
AnsiString ReportText(const AnsiString& message);
