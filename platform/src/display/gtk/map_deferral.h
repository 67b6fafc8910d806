// When a window shown before it ever presented gets mapped. Mapped at once, GTK would draw its
// blank client area first, and the program's first frame only a refresh period later, as GTK
// paces its frames from that first draw. Mapped once the program has presented and come back
// for its events, the window's first draw (a window manager's round trip later) takes from the
// client surface what the program composed in its first passes.
#ifndef TESSIVANE_PLATFORM_GTK_MAP_DEFERRAL_H
#define TESSIVANE_PLATFORM_GTK_MAP_DEFERRAL_H

namespace win32::display::gtk {

class MapDeferral {
public:
    // The program showed the window before presenting anything.
    void Defer();
    // The program hid the window again, or it was mapped.
    void Cancel() { deferred = false; }
    bool Deferred() const { return deferred; }

    void Presented();
    // The program pumps its events; `waiting`: it has nothing else to do. True: map now.
    bool PumpStarts(bool waiting);
    // True: map now, since the program presented before this pump, or kept polling without
    // presenting (it draws only outside its paints, or not at all).
    bool PumpEnded();

private:
    bool deferred = false;
    bool presented = false;
    int pollsWithoutPresent = 0;
};

} // namespace win32::display::gtk

#endif
