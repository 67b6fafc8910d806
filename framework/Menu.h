// Menu: owns a menu loaded from the program's own resources.
#ifndef VESKO_MENU_H
#define VESKO_MENU_H

#include <windows.h>

class Menu {
public:
    // Loads menu resource `resourceId` of the program's module. A failed load is reported with
    // the error box and leaves the holder empty; construction completes either way.
    explicit Menu(int resourceId);
    // Destroys the held menu, if any. A window still showing it is not told.
    virtual ~Menu();

    // A copy would destroy the menu twice.
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Null after a failed load.
    HMENU GetHandle() const;

private:
    HMENU handle;
};

#endif
