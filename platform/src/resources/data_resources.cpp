// FindResourceA, FindResourceExA, LoadResource, LockResource, SizeofResource and FreeResource
// over the data resources of the program's module. The table lives as long as the program, so
// a resource handle is its entry in the table and a loaded resource is the address of its bytes,
// as on Win32 where LockResource hands back the address it was given.
#include "common/lack_of_memory.h"
#include "resources/module_resources.h"

#include <windows.h>

#include <span>

namespace {

// Language 0 (LANG_NEUTRAL, SUBLANG_NEUTRAL) asks for any: the neutral one if there is one,
// else the first the script defines.
constexpr WORD kAnyLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);

// What LoadResource gives for a resource of no bytes: a valid address all the same.
constexpr unsigned char kNoBytes[1] = {0};

std::span<const win32res::DataResource> ModuleData(HMODULE module) {
    const win32res::ResourceTable* table = win32res::ModuleResources();
    if (!win32::internal::IsOwnModule(module) || table == nullptr) {
        return {};
    }
    return std::span(table->data, table->dataCount);
}

// The entry `resource` stands for, or null (with ERROR_INVALID_HANDLE) for anything else.
const win32res::DataResource* EntryOf(HMODULE module, HRSRC resource) {
    for (const win32res::DataResource& entry : ModuleData(module)) {
        if (reinterpret_cast<HRSRC>(const_cast<win32res::DataResource*>(&entry)) == resource) {
            return &entry;
        }
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

} // namespace

HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) try {
    using win32::internal::NameMatches;
    if (!win32::internal::IsOwnModule(module) || win32res::ModuleResources() == nullptr) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    bool typeFound = false;
    const win32res::DataResource* named = nullptr;
    for (const win32res::DataResource& entry : ModuleData(module)) {
        if (!NameMatches(entry.type, type)) {
            continue;
        }
        typeFound = true;
        if (!NameMatches(entry.name, name)) {
            continue;
        }
        if (entry.language == language) {
            return reinterpret_cast<HRSRC>(const_cast<win32res::DataResource*>(&entry));
        }
        if (named == nullptr) {
            named = &entry;
        }
    }
    if (named != nullptr && language == kAnyLanguage) {
        return reinterpret_cast<HRSRC>(const_cast<win32res::DataResource*>(named));
    }
    SetLastError(named != nullptr ? ERROR_RESOURCE_LANG_NOT_FOUND
                 : typeFound      ? ERROR_RESOURCE_NAME_NOT_FOUND
                                  : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) try {
    return FindResourceExA(module, type, name, kAnyLanguage);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) try {
    const win32res::DataResource* entry = EntryOf(module, resource);
    if (entry == nullptr) {
        return nullptr;
    }
    const unsigned char* bytes = entry->size == 0 ? kNoBytes : entry->bytes;
    return const_cast<unsigned char*>(bytes);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

LPVOID WINAPI LockResource(HGLOBAL resourceData) {
    return resourceData;
}

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) try {
    const win32res::DataResource* entry = EntryOf(module, resource);
    return entry == nullptr ? 0 : static_cast<DWORD>(entry->size);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)

// Resources are part of the program and are never unloaded; Win32 reports FALSE here too.
BOOL WINAPI FreeResource(HGLOBAL) {
    return FALSE;
}
