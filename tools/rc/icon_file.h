// Icon files (.ico) named by ICON statements and bitmap files (.bmp) named by BITMAP ones: read
// whole and checked, so that a damaged file fails the build with its name instead of reaching
// the program.
#ifndef TESSIVANE_RC_ICON_FILE_H
#define TESSIVANE_RC_ICON_FILE_H

#include "compile_error.h"

#include <filesystem>
#include <vector>

namespace rc {

// Throws when the bytes are not an icon directory whose images all lie inside the file.
void CheckIconFile(const std::vector<unsigned char>& bytes, const std::string& fileName,
                   const SourceLocation& where);

std::vector<unsigned char> ReadIconFile(const std::filesystem::path& file,
                                        const SourceLocation& where);

// The bytes of a .bmp file after its BITMAPFILEHEADER, as a BITMAP resource holds them; throws
// when the file does not begin with a bitmap file header.
std::vector<unsigned char> ReadBitmapFile(const std::filesystem::path& file,
                                          const SourceLocation& where);

} // namespace rc

#endif
