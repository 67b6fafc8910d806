// wsprintfA and wvsprintfA: Win32's own small printf, with no floating point and a fixed
// limit of 1024 bytes of output.
//   %[-][#][0][width][.precision][h|l|I64]type, type one of c C d i u x X s S p and %.
#include "common/lack_of_memory.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t outputLimit = 1024;

struct Conversion {
    bool leftAlign = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    bool shortSize = false;
    bool longSize = false;
    bool wideSize = false;
};

class FormattedText {
public:
    void Append(char c) {
        if (text.size() < outputLimit - 1) {
            text += c;
        }
    }
    void Append(const std::string& piece) {
        for (char c : piece) {
            Append(c);
        }
    }
    void AppendPadded(const std::string& body, const Conversion& conversion, bool zeroPadAllowed) {
        const std::size_t width =
            conversion.width > 0 ? static_cast<std::size_t>(conversion.width) : 0;
        const std::size_t padding = body.size() < width ? width - body.size() : 0;
        if (conversion.leftAlign) {
            Append(body);
            Append(std::string(padding, ' '));
        } else if (conversion.zeroPad && zeroPadAllowed) {
            // Zeros go after a sign or a 0x prefix.
            std::size_t prefix = 0;
            if (!body.empty() && body[0] == '-') {
                prefix = 1;
            } else if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
                prefix = 2;
            }
            Append(body.substr(0, prefix));
            Append(std::string(padding, '0'));
            Append(body.substr(prefix));
        } else {
            Append(std::string(padding, ' '));
            Append(body);
        }
    }
    int CopyTo(LPSTR buffer) const {
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        return static_cast<int>(text.size());
    }

private:
    std::string text;
};

std::string Digits(std::uint64_t value, unsigned base, bool upper) {
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), digitSet[value % base]);
        value /= base;
    } while (value != 0);
    return digits;
}

// A precision asks for that many digits at least; a precision of 0 prints nothing for 0.
std::string WithPrecision(std::string digits, const Conversion& conversion, bool isZero) {
    if (conversion.precision == 0 && isZero) {
        return {};
    }
    if (conversion.precision > 0 &&
        digits.size() < static_cast<std::size_t>(conversion.precision)) {
        digits.insert(0, static_cast<std::size_t>(conversion.precision) - digits.size(), '0');
    }
    return digits;
}

// Wide text is UTF-16 in Win32; what is not ASCII becomes '?', as the default character of a
// conversion to the ANSI code page.
char NarrowedWide(unsigned value) {
    return value < 0x80 ? static_cast<char>(value) : '?';
}

} // namespace

int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list arguments) try {
    if (buffer == nullptr || format == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    FormattedText output;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            output.Append(*at);
            continue;
        }
        ++at;
        Conversion conversion;
        for (;; ++at) {
            if (*at == '-') {
                conversion.leftAlign = true;
            } else if (*at == '#') {
                conversion.alternate = true;
            } else if (*at == '0') {
                conversion.zeroPad = true;
            } else {
                break;
            }
        }
        while (*at >= '0' && *at <= '9') {
            conversion.width =
                conversion.width < 10000 ? conversion.width * 10 + (*at - '0') : conversion.width;
            ++at;
        }
        if (*at == '.') {
            ++at;
            conversion.precision = 0;
            while (*at >= '0' && *at <= '9') {
                conversion.precision = conversion.precision < 10000
                                           ? conversion.precision * 10 + (*at - '0')
                                           : conversion.precision;
                ++at;
            }
        }
        if (*at == 'h') {
            conversion.shortSize = true;
            ++at;
        } else if (*at == 'l') {
            conversion.longSize = true;
            ++at;
        } else if (at[0] == 'I' && at[1] == '6' && at[2] == '4') {
            conversion.wideSize = true;
            at += 3;
        }
        const char type = *at;
        if (type == '\0') {
            break;
        }
        switch (type) {
        case 'd':
        case 'i': {
            const std::int64_t value =
                conversion.wideSize ? va_arg(arguments, std::int64_t) : va_arg(arguments, int);
            const std::uint64_t magnitude =
                value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                          : static_cast<std::uint64_t>(value);
            std::string body = WithPrecision(Digits(magnitude, 10, false), conversion, value == 0);
            if (value < 0) {
                body.insert(body.begin(), '-');
            }
            output.AppendPadded(body, conversion, conversion.precision < 0);
            break;
        }
        case 'u':
        case 'x':
        case 'X': {
            const std::uint64_t value = conversion.wideSize ? va_arg(arguments, std::uint64_t)
                                                            : va_arg(arguments, unsigned);
            const bool hex = type != 'u';
            std::string body =
                WithPrecision(Digits(value, hex ? 16 : 10, type == 'X'), conversion, value == 0);
            if (hex && conversion.alternate && value != 0) {
                body.insert(0, type == 'X' ? "0X" : "0x");
            }
            output.AppendPadded(body, conversion, conversion.precision < 0);
            break;
        }
        case 'p': {
            const auto value = reinterpret_cast<std::uintptr_t>(va_arg(arguments, void*));
            std::string body = Digits(value, 16, true);
            body.insert(0, sizeof(void*) * 2 - body.size(), '0');
            output.AppendPadded(body, conversion, false);
            break;
        }
        case 'c':
        case 'C': {
            // In the ANSI function %c and %hc are characters, %C and %lc wide characters.
            const bool wide = conversion.longSize || (type == 'C' && !conversion.shortSize);
            const int value = va_arg(arguments, int);
            const char c = wide ? NarrowedWide(static_cast<unsigned>(value) & 0xFFFFu)
                                : static_cast<char>(value);
            output.AppendPadded(std::string(1, c), conversion, false);
            break;
        }
        case 's':
        case 'S': {
            const bool wide = conversion.longSize || (type == 'S' && !conversion.shortSize);
            std::string body;
            const std::size_t limit = conversion.precision >= 0
                                          ? static_cast<std::size_t>(conversion.precision)
                                          : outputLimit;
            if (wide) {
                const auto* text = va_arg(arguments, const std::uint16_t*);
                if (text == nullptr) {
                    body = "(null)";
                } else {
                    for (; *text != 0 && body.size() < limit; ++text) {
                        body += NarrowedWide(*text);
                    }
                }
            } else {
                const char* text = va_arg(arguments, const char*);
                if (text == nullptr) {
                    text = "(null)";
                }
                for (; *text != '\0' && body.size() < limit; ++text) {
                    body += *text;
                }
            }
            output.AppendPadded(body, conversion, false);
            break;
        }
        default:
            // %% and any character that names no conversion stand for themselves.
            output.Append(type);
            break;
        }
    }
    return output.CopyTo(buffer);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

int WINAPIV wsprintfA(LPSTR buffer, LPCSTR format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = wvsprintfA(buffer, format, arguments);
    va_end(arguments);
    return written;
}
