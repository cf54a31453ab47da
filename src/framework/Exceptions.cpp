#include "Exceptions.h"

#include <string>

AnsiString FmtStr(std::string_view format, std::string_view arg) {
    AnsiString out(format);
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == '%' && (out[i + 1] == 's' || out[i + 1] == 'd'))
            return out.replace(i, 2, arg);
    return out;
}

AnsiString FmtStr(std::string_view format, long long arg) {
    return FmtStr(format, std::to_string(arg));
}

AnsiString ReportText(const AnsiString& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + '.';
    return message;
}
