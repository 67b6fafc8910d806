// DeviceContext: holds a device context for one drawing operation without owning it.
#ifndef VESKO_DEVICE_CONTEXT_H
#define VESKO_DEVICE_CONTEXT_H

#include <windows.h>

class DeviceContext {
public:
    // The holder never obtains a context itself; callers hand it one, or none.
    explicit DeviceContext(HDC context = nullptr);
    // Releases nothing: whoever obtained the context gives it back.
    virtual ~DeviceContext();

    // A copy would let two holders believe they hold the one context.
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    HDC GetHandle() const;
    // Deletes a held context with DeleteDC, then holds none; for memory contexts the caller
    // created, never for a paint or window context. Returns 0 when DeleteDC failed, else 1.
    int Delete();

private:
    HDC handle;
};

#endif
