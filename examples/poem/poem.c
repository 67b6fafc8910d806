/* Poem: shows a poem that the program carries among its resources, as a resource of its own
 * type (TEXT), with the version of its VERSIONINFO under it. File > Exit (Ctrl+Q) ends it and
 * Help > About (F1) tells the version.
 *
 * "poem /check [poem.txt]" opens no window: it reads the resources back and compares them with
 * the poem's file and with each other, and exits with 0 when all is as the script says. */
#include <windows.h>
#include <tchar.h>
#include <windowsx.h>

#include <stdio.h>
#include <string.h>

#include "resource.h"

#define MAX_LOADSTRING 100
#define MARGIN 16

static HINSTANCE hInst;
static TCHAR szTitle[MAX_LOADSTRING];
static TCHAR szVersion[MAX_LOADSTRING];
static const char* poemText;
static int poemLength;

/* The version resource is a tree of nodes: a node's length in bytes, its value's length, its
 * type (1 for text), its name in UTF-16 and then its value and its children, each starting on
 * a four-byte boundary from the start of the resource. */
typedef struct tagVERSIONNODE {
    const BYTE* start;
    DWORD length;
    DWORD valueLength;
    DWORD valueOffset;
    DWORD childrenOffset;
} VERSIONNODE;

static WORD ReadWord(const BYTE* bytes) {
    return (WORD)(bytes[0] | bytes[1] << 8);
}

static DWORD AlignToFour(DWORD offset) {
    return (offset + 3) & ~3u;
}

/* Reads the node at `offset` of `block`, if it lies within `end` and, unless `name` is NULL, is
 * named `name`. */
static BOOL ReadVersionNode(const BYTE* block, DWORD offset, DWORD end, const char* name,
                            VERSIONNODE* node) {
    DWORD at = offset + 6;
    if (offset + 6 > end) {
        return FALSE;
    }
    node->start = block + offset;
    node->length = ReadWord(block + offset);
    if (node->length < 6 || offset + node->length > end) {
        return FALSE;
    }
    for (;; at += 2) {
        WORD character;
        if (at + 2 > offset + node->length) {
            return FALSE;
        }
        character = ReadWord(block + at);
        if (name != NULL && character != (BYTE)*name++) {
            return FALSE;
        }
        if (character == 0) {
            break;
        }
    }
    node->valueLength = ReadWord(block + offset + 2);
    if (ReadWord(block + offset + 4) == 1) {
        node->valueLength *= 2; /* text counts its UTF-16 units */
    }
    node->valueOffset = AlignToFour(at + 2);
    node->childrenOffset = AlignToFour(node->valueOffset + node->valueLength);
    return node->valueOffset + node->valueLength <= offset + node->length;
}

/* Finds the child named `name` (the first child when `name` is NULL) of `parent`. */
static BOOL FindVersionChild(const BYTE* block, const VERSIONNODE* parent, const char* name,
                             VERSIONNODE* child) {
    DWORD end = (DWORD)(parent->start - block) + parent->length;
    DWORD offset;
    for (offset = parent->childrenOffset; offset < end;
         offset = AlignToFour(offset + child->length)) {
        if (!ReadVersionNode(block, offset, end, NULL, child)) {
            return FALSE;
        }
        if (ReadVersionNode(block, offset, end, name, child)) {
            return TRUE;
        }
    }
    return FALSE;
}

/* The program's version resource: its fixed part, and its first string table's FileVersion in
 * `fileVersion` (ASCII, as the script writes it). */
static BOOL ReadVersion(VS_FIXEDFILEINFO* fixed, char* fileVersion, int fileVersionSize) {
    HRSRC found = FindResource(hInst, MAKEINTRESOURCE(VS_VERSION_INFO), RT_VERSION);
    const BYTE* block;
    DWORD size;
    VERSIONNODE root, strings, table, value;
    DWORD index;
    if (found == NULL) {
        return FALSE;
    }
    size = SizeofResource(hInst, found);
    block = (const BYTE*)LockResource(LoadResource(hInst, found));
    if (block == NULL || !ReadVersionNode(block, 0, size, "VS_VERSION_INFO", &root) ||
        root.valueLength != sizeof *fixed) {
        return FALSE;
    }
    CopyMemory(fixed, block + root.valueOffset, sizeof *fixed);
    if (fixed->dwSignature != VS_FFI_SIGNATURE ||
        !FindVersionChild(block, &root, "StringFileInfo", &strings) ||
        !FindVersionChild(block, &strings, NULL, &table) ||
        !FindVersionChild(block, &table, "FileVersion", &value)) {
        return FALSE;
    }
    for (index = 0; (int)index < fileVersionSize - 1 && 2 * index < value.valueLength; ++index) {
        fileVersion[index] = (char)ReadWord(block + value.valueOffset + 2 * index);
    }
    fileVersion[index] = '\0';
    return TRUE;
}

static void FormatVersion(const VS_FIXEDFILEINFO* fixed, LPTSTR text, int size) {
    TCHAR format[MAX_LOADSTRING];
    LoadString(hInst, IDS_VERSION_FORMAT, format, _countof(format));
    _sntprintf(text, (size_t)size, format, HIWORD(fixed->dwFileVersionMS),
               LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
               LOWORD(fixed->dwFileVersionLS));
    text[size - 1] = TEXT('\0');
}

/* The poem, found by its number and its type's name. */
static BOOL LoadPoem(void) {
    HRSRC found = FindResource(hInst, MAKEINTRESOURCE(IDR_POEM), TEXT("TEXT"));
    if (found == NULL) {
        return FALSE;
    }
    poemText = (const char*)LockResource(LoadResource(hInst, found));
    poemLength = (int)SizeofResource(hInst, found);
    return poemText != NULL;
}

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT lpCreateStruct) {
    VS_FIXEDFILEINFO fixed;
    char fileVersion[32];
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(lpCreateStruct);
    if (ReadVersion(&fixed, fileVersion, sizeof fileVersion)) {
        FormatVersion(&fixed, szVersion, _countof(szVersion));
    }
    return LoadPoem();
}

static void OnSize(HWND hwnd, UINT state, int cx, int cy) {
    UNREFERENCED_PARAMETER(state);
    UNREFERENCED_PARAMETER(cx);
    UNREFERENCED_PARAMETER(cy);
    /* The poem wraps to the width: all of it is laid out again. */
    InvalidateRect(hwnd, NULL, TRUE);
}

static void OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    RECT rc;
    int margin;
    HDC hdc = BeginPaint(hwnd, &ps);
    GetClientRect(hwnd, &rc);
    /* A narrow window keeps at least half its width for the text. */
    margin = min(MARGIN, rc.right / 4);
    InflateRect(&rc, -margin, -max(margin / 2, 1));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, poemText, poemLength, &rc, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    SetTextColor(hdc, GetSysColor(COLOR_BTNSHADOW));
    DrawText(hdc, szVersion, -1, &rc, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    EndPaint(hwnd, &ps);
}

static void OnCommand(HWND hwnd, int id, HWND hwndCtl, UINT codeNotify) {
    UNREFERENCED_PARAMETER(hwndCtl);
    UNREFERENCED_PARAMETER(codeNotify);
    switch (id) {
    case IDM_ABOUT:
        MessageBox(hwnd, szVersion, szTitle, MB_OK | MB_ICONINFORMATION);
        break;
    case IDM_EXIT:
        DestroyWindow(hwnd);
        break;
    }
}

static void OnDestroy(HWND hwnd) {
    UNREFERENCED_PARAMETER(hwnd);
    PostQuitMessage(0);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* Reports a failed check in a message box (on the headless display, on stderr). */
static int CheckFailed(LPCTSTR what) {
    MessageBox(NULL, what, TEXT("poem /check"), MB_OK | MB_ICONERROR);
    return 1;
}

/* The check mode: the poem is the file's bytes under the type TEXT, and the version's fixed
 * numbers are the ones its FileVersion string spells. */
static int CheckResources(LPCTSTR poemFile) {
    static char expected[4096];
    VS_FIXEDFILEINFO fixed;
    char fileVersion[32];
    char spelled[32];
    size_t expectedLength;
    FILE* file = _tfopen(poemFile, TEXT("rb"));
    if (file == NULL) {
        return CheckFailed(TEXT("The poem's file cannot be opened."));
    }
    expectedLength = fread(expected, 1, sizeof expected, file);
    fclose(file);
    if (!LoadPoem()) {
        return CheckFailed(TEXT("There is no poem of type TEXT among the resources."));
    }
    if ((size_t)poemLength != expectedLength || memcmp(poemText, expected, expectedLength) != 0) {
        return CheckFailed(TEXT("The poem's resource is not the poem's file."));
    }
    if (FindResource(hInst, MAKEINTRESOURCE(IDR_POEM), RT_RCDATA) != NULL) {
        return CheckFailed(TEXT("The poem is found under a type it does not have."));
    }
    if (!ReadVersion(&fixed, fileVersion, sizeof fileVersion)) {
        return CheckFailed(TEXT("The version resource cannot be read."));
    }
    sprintf(spelled, "%u.%u.%u.%u", HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS),
            HIWORD(fixed.dwFileVersionLS), LOWORD(fixed.dwFileVersionLS));
    if (strcmp(spelled, fileVersion) != 0 || fixed.dwFileType != VFT_APP) {
        return CheckFailed(TEXT("The version's numbers are not its FileVersion string."));
    }
    if (LoadString(hInst, IDS_APP_TITLE, szTitle, MAX_LOADSTRING) == 0) {
        return CheckFailed(TEXT("The title is not among the strings."));
    }
    return 0;
}

int APIENTRY _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance,
                       _In_ LPTSTR lpCmdLine, _In_ int nCmdShow) {
    WNDCLASS wc;
    HWND hwnd;
    HACCEL hAccel;
    MSG msg;
    UNREFERENCED_PARAMETER(hPrevInstance);

    hInst = hInstance;
    if (_tcsncmp(lpCmdLine, TEXT("/check"), 6) == 0) {
        LPCTSTR poemFile = lpCmdLine + 6;
        while (*poemFile == TEXT(' ')) {
            ++poemFile;
        }
        return CheckResources(*poemFile != TEXT('\0') ? poemFile : TEXT("poem.txt"));
    }

    LoadString(hInstance, IDS_APP_TITLE, szTitle, MAX_LOADSTRING);
    ZeroMemory(&wc, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = MAKEINTRESOURCE(IDR_MAINMENU);
    wc.lpszClassName = TEXT("ExamplePoem");
    if (!RegisterClass(&wc)) {
        return 1;
    }
    hwnd = CreateWindow(TEXT("ExamplePoem"), szTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 420,
                        300, NULL, NULL, hInstance, NULL);
    if (!hwnd) {
        return 1;
    }
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    hAccel = LoadAccelerators(hInstance, MAKEINTRESOURCE(IDR_MAINMENU));
    while (GetMessage(&msg, NULL, 0, 0) > 0) {
        if (!TranslateAccelerator(hwnd, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return (int)msg.wParam;
}
