// The process entry of a program that defines WinMain rather than main. The linker takes this
// object from its archive only for a missing main, so it defines main and nothing else: all the
// work, and all the standard-library code it needs, are in the layer's main library.
#include "entry/run_win_main.h"

int main(int argc, char** argv) {
    return win32::internal::RunWinMain(argc, argv);
}
