// Application: the base of a framework program's application object.
#ifndef VESKO_APPLICATION_H
#define VESKO_APPLICATION_H

#include <windows.h>

class Application {
public:
    virtual ~Application();

    // The program's main routine; its result is the process exit code. The default runs the
    // blocking message loop with no accelerators.
    virtual int Run();

    // The start-up values the entry function received; it assigns them before calling Run.
    // Only the command line's pointer is kept; the text is not copied or owned.
    HINSTANCE instance = nullptr;
    const char* commandLine = nullptr;
    int showCommand = 0;
};

#endif
