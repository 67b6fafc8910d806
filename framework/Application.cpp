#include "Application.h"

#include "MessagePump.h"

Application::~Application() = default;

int Application::Run() {
    return RunMessageLoop(nullptr, nullptr);
}
