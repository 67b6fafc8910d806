// The off-screen canvas every frame is composed into, and the client area that shows it.
#ifndef TESSIVANE_CANVAS_SIZE_H
#define TESSIVANE_CANVAS_SIZE_H

inline constexpr int canvasWidth = 785;
inline constexpr int canvasHeight = 400;

#endif
