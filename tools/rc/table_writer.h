// Writes a parsed script as C++: the resources as constant data in the layout of
// <win32_resources.h>, and an object whose constructor registers them when the program starts.
#ifndef TESSIVANE_RC_TABLE_WRITER_H
#define TESSIVANE_RC_TABLE_WRITER_H

#include "resource_script.h"

#include <string>

namespace rc {

std::string WriteResourceTable(const ResourceScript& script, const std::string& scriptName);

} // namespace rc

#endif
