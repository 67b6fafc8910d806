/* Reads its own resources back: exits with 0 when they are the script's. */
#include <windows.h>

#include <string.h>

#include "resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    static const char poem[] = "Tyger Tyger, burning bright\n";
    char title[32];
    HRSRC found = FindResource(instance, MAKEINTRESOURCE(IDR_POEM), "TEXT");
    const char* bytes;
    (void)previous;
    (void)commandLine;
    (void)show;
    if (found == NULL || SizeofResource(instance, found) != sizeof poem - 1) {
        return 1;
    }
    bytes = (const char*)LockResource(LoadResource(instance, found));
    if (bytes == NULL || memcmp(bytes, poem, sizeof poem - 1) != 0) {
        return 2;
    }
    if (LoadString(instance, IDS_TITLE, title, sizeof title) == 0 ||
        strcmp(title, "The Tyger") != 0) {
        return 3;
    }
    return 0;
}
