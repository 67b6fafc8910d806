// Generic-text names for the ANSI build: every _t name is its char form. The few C runtime
// functions of Win32 that the C library lacks (case-insensitive comparison, duplication, case
// conversion in place) are defined here.
#ifndef TESSIVANE_TCHAR_H
#define TESSIVANE_TCHAR_H

#include "win32/base.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#define _T(text) text
#define _TEXT(text) text
#define __T(text) text

typedef char _TCHAR;
typedef signed char _TSCHAR;
typedef unsigned char _TUCHAR;
typedef char _TXCHAR;
typedef int _TINT;
#define _TEOF EOF

#define _tmain main
#define _tWinMain WinMain

#ifdef __cplusplus
extern "C" {
#endif

static inline int _stricmp(const char* first, const char* second) {
    for (;; ++first, ++second) {
        const int difference = tolower((unsigned char)*first) - tolower((unsigned char)*second);
        if (difference != 0 || *first == '\0') {
            return difference;
        }
    }
}

static inline int _strnicmp(const char* first, const char* second, size_t count) {
    for (; count > 0; --count, ++first, ++second) {
        const int difference = tolower((unsigned char)*first) - tolower((unsigned char)*second);
        if (difference != 0 || *first == '\0') {
            return difference;
        }
    }
    return 0;
}

// A copy from malloc, for free; null when memory runs out.
static inline char* _strdup(const char* text) {
    const size_t size = strlen(text) + 1;
    char* copy = (char*)malloc(size);
    if (copy != NULL) {
        memcpy(copy, text, size);
    }
    return copy;
}

static inline char* _strlwr(char* text) {
    for (char* character = text; *character != '\0'; ++character) {
        *character = (char)tolower((unsigned char)*character);
    }
    return text;
}

static inline char* _strupr(char* text) {
    for (char* character = text; *character != '\0'; ++character) {
        *character = (char)toupper((unsigned char)*character);
    }
    return text;
}

static inline char* _strrev(char* text) {
    size_t length = strlen(text);
    for (size_t front = 0; length > front + 1; ++front, --length) {
        const char swapped = text[front];
        text[front] = text[length - 1];
        text[length - 1] = swapped;
    }
    return text;
}

#ifdef __cplusplus
}
#endif

// Strings.
#define _tcslen strlen
#define _tcsclen strlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcsnccpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcsnccat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcsnccmp strncmp
#define _tcsicmp _stricmp
#define _tcsnicmp _strnicmp
#define _tcsncicmp _strnicmp
#define _tcscoll strcoll
#define _tcsxfrm strxfrm
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcspbrk strpbrk
#define _tcsspn strspn
#define _tcscspn strcspn
#define _tcstok strtok
#define _tcsdup _strdup
#define _tcslwr _strlwr
#define _tcsupr _strupr
#define _tcsrev _strrev
#define _tcserror strerror
#define _tcsftime strftime
#define _tcsinc(pointer) ((pointer) + 1)
#define _tcsdec(start, pointer) ((pointer)-1)
#define _tcsnextc(pointer) ((unsigned int)*(const unsigned char*)(pointer))

// Formatted input and output. _sntprintf is snprintf, which always ends the text it writes
// with a null character, even when it has to cut the text short.
#define _tprintf printf
#define _ftprintf fprintf
#define _stprintf sprintf
#define _sntprintf snprintf
#define _vtprintf vprintf
#define _vftprintf vfprintf
#define _vstprintf vsprintf
#define _vsntprintf vsnprintf
#define _tscanf scanf
#define _ftscanf fscanf
#define _stscanf sscanf

// Conversions.
#define _ttoi atoi
#define _tstoi atoi
#define _ttol atol
#define _tstol atol
#define _ttoi64 atoll
#define _tstoi64 atoll
#define _ttof atof
#define _tstof atof
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstoi64 strtoll
#define _tcstoui64 strtoull
#define _tcstod strtod

// Characters.
#define _istalnum isalnum
#define _istalpha isalpha
#define _istcntrl iscntrl
#define _istdigit isdigit
#define _istgraph isgraph
#define _istlower islower
#define _istprint isprint
#define _istpunct ispunct
#define _istspace isspace
#define _istupper isupper
#define _istxdigit isxdigit
#define _totupper toupper
#define _totlower tolower

// Files, streams and the environment.
#define _tfopen fopen
#define _tfreopen freopen
#define _tremove remove
#define _trename rename
#define _tgetenv getenv
#define _tsystem system
#define _tperror perror
#define _fgettc fgetc
#define _fputtc fputc
#define _fgetts fgets
#define _fputts fputs
#define _gettc getc
#define _puttc putc
#define _gettchar getchar
#define _puttchar putchar
#define _putts puts
#define _ungettc ungetc
#define _tasctime asctime
#define _tctime ctime

#endif
