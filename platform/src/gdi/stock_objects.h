// The objects that exist for the whole process: the stock pens, brushes, fonts and the default
// 1x1 monochrome bitmap of new memory contexts, and one brush per system colour. Deleting them
// does nothing.
#ifndef TESSIVANE_GDI_STOCK_OBJECTS_H
#define TESSIVANE_GDI_STOCK_OBJECTS_H

#include <windows.h>

namespace win32::gdi {

class ObjectTable;

// Puts the stock objects into the first slots of a new table.
void AddStockObjects(ObjectTable& table);
// Lets the stock fonts go of their faces, as a fresh process would have none open.
void ResetStockObjects();

HGDIOBJ StockObject(int index);
HBITMAP DefaultBitmap();
// False for an index that names no system colour.
bool SystemColour(int index, COLORREF& colour);

} // namespace win32::gdi

#endif
