// Shell services. The layer offers none of them yet, so this header only makes <windows.h>'s
// family complete for programs that include it.
#ifndef TESSIVANE_SHELLAPI_H
#define TESSIVANE_SHELLAPI_H

#include "win32/base.h"

#endif
