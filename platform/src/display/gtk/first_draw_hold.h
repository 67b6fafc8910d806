// Whether the first draw of a window just mapped after presenting is held back. The map came
// right after the program's first present, which is mostly its blank canvas: drawn at once, the
// program's real first frame would follow only after that draw, a frame later. Held until the
// program presents again, GTK's first draw shows the real first frame.
#ifndef TESSIVANE_PLATFORM_GTK_FIRST_DRAW_HOLD_H
#define TESSIVANE_PLATFORM_GTK_FIRST_DRAW_HOLD_H

namespace win32::display::gtk {

class FirstDrawHold {
public:
    // The window was mapped after a present.
    void Hold();
    bool Held() const { return held; }

    // The program presented again, or hid or closed the window. True: the draw was held, and is
    // let go now.
    bool Release();
    // The program pumps its events; `waiting`: it has nothing else to do. True: release the draw
    // now, since the program waits, or kept polling without presenting again.
    bool PumpStarts(bool waiting);

private:
    bool held = false;
    int pumpsWithoutPresent = 0;
};

} // namespace win32::display::gtk

#endif
