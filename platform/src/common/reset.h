// Each area of the layer registers how to put its process-wide state back to the start; the
// testing library runs them between test cases. An area that is not linked in has no state and
// registers nothing.
#ifndef TESSIVANE_PLATFORM_RESET_H
#define TESSIVANE_PLATFORM_RESET_H

namespace win32::internal {

// Lower stages run first: windows are destroyed before the GDI objects they hold.
enum class ResetStage { Windows, Menus, Gdi, Clocks, Kernel, Display };

class ResetHook {
public:
    ResetHook(ResetStage stage, void (*reset)());
};

// Runs every registered reset, stage by stage.
void ResetAllAreas();

} // namespace win32::internal

#endif
