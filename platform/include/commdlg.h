// Common dialogs. The layer offers none of them yet, so this header only makes <windows.h>'s
// family complete for programs that include it.
#ifndef TESSIVANE_COMMDLG_H
#define TESSIVANE_COMMDLG_H

#include "win32/base.h"

#endif
