#include "resources/module_resources.h"

#include <cctype>
#include <span>

namespace win32res {
namespace {

// Constant-initialized, so registration from another file's static initializer finds it ready.
constinit const ResourceTable* registeredTable = nullptr;

} // namespace

void RegisterModuleResources(const ResourceTable& table) {
    registeredTable = &table;
}

const ResourceTable* ModuleResources() {
    return registeredTable;
}

} // namespace win32res

namespace win32::internal {
namespace {

bool SameTextIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b))) {
            return false;
        }
    }
    return *a == *b;
}

// "#109" names ordinal 109; anything else after '#' names nothing.
bool ParseOrdinalString(const char* text, WORD& ordinal) {
    if (text[0] != '#' || text[1] == '\0') {
        return false;
    }
    unsigned long value = 0;
    for (const char* digit = text + 1; *digit != '\0'; ++digit) {
        if (std::isdigit(static_cast<unsigned char>(*digit)) == 0) {
            return false;
        }
        value = value * 10 + static_cast<unsigned long>(*digit - '0');
        if (value > 0xFFFF) {
            return false;
        }
    }
    ordinal = static_cast<WORD>(value);
    return true;
}

const win32res::ResourceTable* TableOf(HINSTANCE instance) {
    const win32res::ResourceTable* table = win32res::ModuleResources();
    if (!IsOwnModule(instance) || table == nullptr) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    return table;
}

template <typename Resource>
const Resource* FindByName(std::span<const Resource> resources, LPCSTR name) {
    if (resources.empty()) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    for (const Resource& resource : resources) {
        if (NameMatches(resource.name, name)) {
            return &resource;
        }
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

} // namespace

bool IsOwnModule(HINSTANCE instance) {
    return instance == nullptr || instance == GetModuleHandleA(nullptr);
}

bool NameMatches(const win32res::ResourceName& name, LPCSTR requested) {
    WORD ordinal = 0;
    if (IS_INTRESOURCE(requested)) {
        ordinal = LOWORD(requested);
    } else if (!ParseOrdinalString(requested, ordinal)) {
        return name.text != nullptr && SameTextIgnoringCase(name.text, requested);
    }
    return name.text == nullptr && ordinal != 0 && name.ordinal == ordinal;
}

const win32res::MenuResource* FindMenuResource(HINSTANCE instance, LPCSTR name) {
    const win32res::ResourceTable* table = TableOf(instance);
    if (table == nullptr) {
        return nullptr;
    }
    return FindByName(std::span(table->menus, table->menuCount), name);
}

const win32res::AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, LPCSTR name) {
    const win32res::ResourceTable* table = TableOf(instance);
    if (table == nullptr) {
        return nullptr;
    }
    return FindByName(std::span(table->accelerators, table->acceleratorCount), name);
}

const win32res::IconResource* FindIconResource(HINSTANCE instance, LPCSTR name) {
    const win32res::ResourceTable* table = TableOf(instance);
    if (table == nullptr) {
        return nullptr;
    }
    return FindByName(std::span(table->icons, table->iconCount), name);
}

const win32res::BitmapResource* FindBitmapResource(HINSTANCE instance, LPCSTR name) {
    const win32res::ResourceTable* table = TableOf(instance);
    if (table == nullptr) {
        return nullptr;
    }
    return FindByName(std::span(table->bitmaps, table->bitmapCount), name);
}

const win32res::StringResource* FindStringResource(HINSTANCE instance, UINT id) {
    const win32res::ResourceTable* table = TableOf(instance);
    if (table == nullptr) {
        return nullptr;
    }
    if (table->stringCount == 0) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return nullptr;
    }
    for (const auto& entry : std::span(table->strings, table->stringCount)) {
        if (entry.id == id) {
            return &entry;
        }
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

void ReportNoCursorResource(HINSTANCE instance) {
    if (TableOf(instance) != nullptr) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    }
}

} // namespace win32::internal
