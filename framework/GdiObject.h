// GdiObject: owns one graphics object, such as a font, and deletes it when done with it.
#ifndef VESKO_GDI_OBJECT_H
#define VESKO_GDI_OBJECT_H

#include <windows.h>

class GdiObject {
public:
    // Starts empty.
    GdiObject();
    // Deletes the held object, if any.
    virtual ~GdiObject();

    // A copy would delete the object twice.
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    // Deletes the held object, if any, then holds `object`; a null handle leaves the holder
    // empty. Neither the deletion nor the new handle is checked.
    void Set(HGDIOBJ object);
    HGDIOBJ GetHandle() const;

private:
    HGDIOBJ handle;
};

#endif
