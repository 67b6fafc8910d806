#include "SamplingDemo.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    if (InitFramework() == 0) {
        return -1;
    }
    SamplingDemo demo;
    demo.instance = instance;
    demo.commandLine = commandLine;
    demo.showCommand = showCommand;
    return demo.Run();
}
