// A program on the layer's main that prints what WinMain received, for the entry test.
#include <windows.h>

#include <cstdio>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine,
                   int showCommand) {
    std::printf("instance is the module: %d\n", instance == GetModuleHandleA(nullptr) ? 1 : 0);
    std::printf("instance set: %d\n", instance != nullptr ? 1 : 0);
    std::printf("previous instance set: %d\n", previousInstance != nullptr ? 1 : 0);
    std::printf("show command: %d\n", showCommand);
    std::printf("command line: [%s]\n", commandLine);
    std::printf("whole command line: [%s]\n", GetCommandLineA());
    char moduleFile[4096];
    GetModuleFileNameA(nullptr, moduleFile, sizeof moduleFile);
    std::printf("module file: [%s]\n", moduleFile);
    return 42;
}
