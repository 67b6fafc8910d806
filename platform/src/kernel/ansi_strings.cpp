// The kernel's own string functions. They never fault on a null pointer: the copies return null
// and the length and comparisons treat it as the empty string.
#include <windows.h>

#include <cstring>

namespace {

// Win32 compares these strings with a word sort: letters before case, case before the hyphen
// and apostrophe (which are left out at first, so "coop" and "co-op" sort together), symbols
// before digits before letters.
bool IgnoredAtFirst(unsigned char c) {
    return c == '-' || c == '\'';
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

unsigned char AsciiLower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

int PrimaryWeight(unsigned char c) {
    constexpr int symbols = 0x000;
    constexpr int digits = 0x100;
    constexpr int letters = 0x200;
    if (IsAsciiLetter(c)) {
        return letters + AsciiLower(c);
    }
    if (c >= '0' && c <= '9') {
        return digits + c;
    }
    return symbols + c;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Compares the characters that are not left out at first, each by the weight given.
template <typename Weight>
int CompareCounted(const unsigned char* first, const unsigned char* second, Weight weight) {
    for (;;) {
        while (*first != 0 && IgnoredAtFirst(*first)) {
            ++first;
        }
        while (*second != 0 && IgnoredAtFirst(*second)) {
            ++second;
        }
        if (*first == 0 || *second == 0) {
            return Sign(int{*first != 0} - int{*second != 0});
        }
        const int difference = weight(*first) - weight(*second);
        if (difference != 0) {
            return Sign(difference);
        }
        ++first;
        ++second;
    }
}

int CountIgnored(const unsigned char* text) {
    int count = 0;
    for (; *text != 0; ++text) {
        count += IgnoredAtFirst(*text) ? 1 : 0;
    }
    return count;
}

int WordSortCompare(LPCSTR firstText, LPCSTR secondText, bool ignoreCase) {
    const auto* first = reinterpret_cast<const unsigned char*>(firstText ? firstText : "");
    const auto* second = reinterpret_cast<const unsigned char*>(secondText ? secondText : "");
    if (const int byLetters = CompareCounted(first, second, PrimaryWeight); byLetters != 0) {
        return byLetters;
    }
    if (!ignoreCase) {
        // Lower case sorts before upper case of the same letter.
        const auto caseWeight = [](unsigned char c) { return IsAsciiLetter(c) && c < 'a' ? 1 : 0; };
        if (const int byCase = CompareCounted(first, second, caseWeight); byCase != 0) {
            return byCase;
        }
    }
    if (const int byIgnored = Sign(CountIgnored(first) - CountIgnored(second)); byIgnored != 0) {
        return byIgnored;
    }
    for (; *first != 0 || *second != 0; ++first, ++second) {
        const unsigned char a = ignoreCase ? AsciiLower(*first) : *first;
        const unsigned char b = ignoreCase ? AsciiLower(*second) : *second;
        if (a != b) {
            return Sign(int{a} - int{b});
        }
    }
    return 0;
}

} // namespace

int WINAPI lstrlenA(LPCSTR string) {
    return string == nullptr ? 0 : static_cast<int>(std::strlen(string));
}

LPSTR WINAPI lstrcpyA(LPSTR destination, LPCSTR source) {
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    return std::strcpy(destination, source);
}

LPSTR WINAPI lstrcpynA(LPSTR destination, LPCSTR source, int maxLength) {
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    if (maxLength <= 0) {
        return destination;
    }
    // At most maxLength - 1 characters, and always the terminating null.
    int copied = 0;
    while (copied < maxLength - 1 && source[copied] != '\0') {
        destination[copied] = source[copied];
        ++copied;
    }
    destination[copied] = '\0';
    return destination;
}

LPSTR WINAPI lstrcatA(LPSTR destination, LPCSTR source) {
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    return std::strcat(destination, source);
}

int WINAPI lstrcmpA(LPCSTR first, LPCSTR second) {
    return WordSortCompare(first, second, false);
}

int WINAPI lstrcmpiA(LPCSTR first, LPCSTR second) {
    return WordSortCompare(first, second, true);
}
