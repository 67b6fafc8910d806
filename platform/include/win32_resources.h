// The compiled form of a program's resources. The resource compiler (tools/rc) turns a resource
// script into a C++ source that defines one ResourceTable and registers it while the program
// starts; LoadMenuA, LoadAcceleratorsA, LoadStringA, LoadIconA and FindResourceA read it as the
// resources of the program's own module. Not part of Win32. The compiled table is C++, so in C this
// header declares nothing; a C program compiles the resource compiler's output as C++ beside it.
#ifndef TESSIVANE_WIN32_RESOURCES_H
#define TESSIVANE_WIN32_RESOURCES_H

#include <windows.h>

#ifdef __cplusplus

#include <cstddef>

namespace win32res {

// A resource name, or a control's text: the string `text` when it is not null, else the
// 16-bit `ordinal`. Resource names given as words are stored in upper case.
struct ResourceName {
    WORD ordinal;
    const char* text;
};

struct MenuItem {
    const char* text;         // with its '&' mnemonic markers; null for a separator
    UINT flags;               // MF_* flags, as AppendMenuA takes them
    WORD id;                  // the command; 0 for popups and separators
    const MenuItem* children; // the items of an MF_POPUP item
    std::size_t childCount;
};

struct MenuResource {
    ResourceName name;
    const MenuItem* items;
    std::size_t itemCount;
};

struct AcceleratorResource {
    ResourceName name;
    const ACCEL* entries;
    std::size_t entryCount;
};

struct StringResource {
    WORD id;
    const char* text;
};

struct DialogControl {
    const char* className;
    ResourceName text;
    int id;
    short x;
    short y;
    short width;
    short height;
    DWORD style;
    DWORD exStyle;
    DWORD helpId;
};

struct DialogFont {
    WORD pointSize;
    const char* face;
    WORD weight;
    BYTE italic;
    BYTE charset;
};

// Coordinates are in dialog units, as the script gives them.
struct DialogResource {
    ResourceName name;
    bool extended; // DIALOGEX rather than DIALOG
    short x;
    short y;
    short width;
    short height;
    DWORD helpId;
    DWORD style;
    DWORD exStyle;
    const char* caption;
    ResourceName menu;       // ordinal 0 and no text: no menu
    const char* windowClass; // null: the dialog class
    const DialogFont* font;  // null: the system font
    const DialogControl* controls;
    std::size_t controlCount;
};

// The bytes of the .ico file, directory and images.
struct IconResource {
    ResourceName name;
    const unsigned char* bytes;
    std::size_t size;
};

// A BITMAP resource: the .bmp file's bytes after its BITMAPFILEHEADER.
struct BitmapResource {
    ResourceName name;
    const unsigned char* bytes;
    std::size_t size;
};

// A resource the program reads as bytes through FindResourceA and LoadResource.
struct DataResource {
    ResourceName type;
    ResourceName name;
    WORD language; // MAKELANGID
    const unsigned char* bytes;
    std::size_t size;
};

struct ResourceTable {
    const MenuResource* menus;
    std::size_t menuCount;
    const AcceleratorResource* accelerators;
    std::size_t acceleratorCount;
    const StringResource* strings;
    std::size_t stringCount;
    const DialogResource* dialogs;
    std::size_t dialogCount;
    const IconResource* icons;
    std::size_t iconCount;
    const BitmapResource* bitmaps;
    std::size_t bitmapCount;
    const DataResource* data;
    std::size_t dataCount;
};

// Called by the compiled table from a static initializer; the table must live as long as the
// program. A program has one module, so a later registration replaces an earlier one.
void RegisterModuleResources(const ResourceTable& table);
// The registered table; null when the program carries no resources.
const ResourceTable* ModuleResources();

} // namespace win32res

#endif

#endif
