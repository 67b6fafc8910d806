#include "DeviceContext.h"

DeviceContext::DeviceContext(HDC context) : handle(context) {}

DeviceContext::~DeviceContext() = default;

HDC DeviceContext::GetHandle() const {
    return handle;
}

int DeviceContext::Delete() {
    if (handle == nullptr) {
        return 1;
    }
    const BOOL deleted = DeleteDC(handle);
    handle = nullptr;
    return deleted ? 1 : 0;
}
