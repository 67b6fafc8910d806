// Bitmap: owns a device-independent bitmap section that can be copied to any device context.
#ifndef VESKO_BITMAP_H
#define VESKO_BITMAP_H

#include "DeviceContext.h"

#include <windows.h>

class Bitmap {
public:
    // Starts empty.
    Bitmap();
    // Deletes the held bitmap, if any.
    virtual ~Bitmap();

    // A copy would delete the bitmap twice.
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Makes a width x height section of `bitCount` bits a pixel, rows stored bottom-up and padded
    // to 4 bytes, and stores the address of its pixels in `bitsOut`. On success the section
    // replaces (and deletes) the bitmap held before and 1 is returned; on failure nothing is
    // reported, the held bitmap stays, and 0 is returned.
    int Create(int width, int height, void** bitsOut, WORD bitCount);
    // The held bitmap's width and height; a failed query is reported with the error box and
    // answers 0.
    LONG GetWidth() const;
    LONG GetHeight() const;
    // Copies the whole bitmap to the context `destDC` holds, with its top-left corner at (x, y),
    // using the raster operation `rop`. Returns 1 when the copy succeeds, else 0; a failed copy
    // is not reported.
    int Blit(const DeviceContext& destDC, int x, int y, DWORD rop) const;
    HBITMAP GetHandle() const;

private:
    HBITMAP handle;
};

#endif
