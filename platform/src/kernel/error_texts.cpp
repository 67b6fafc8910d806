#include "error_texts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace win32::internal {
namespace {

struct ErrorText {
    DWORD code;
    const char* text;
};

// Sorted by code.
constexpr ErrorText errorTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
    {ERROR_INVALID_FUNCTION, "The function is not valid here.\r\n"},
    {ERROR_FILE_NOT_FOUND, "The file could not be found.\r\n"},
    {ERROR_ACCESS_DENIED, "Access denied.\r\n"},
    {ERROR_INVALID_HANDLE, "The handle is not valid.\r\n"},
    {ERROR_NOT_ENOUGH_MEMORY, "There is not enough memory to carry out this command.\r\n"},
    {ERROR_INVALID_DATA, "The data is not valid.\r\n"},
    {ERROR_OUTOFMEMORY, "There is not enough memory to finish this operation.\r\n"},
    {ERROR_NOT_SUPPORTED, "The request is not supported.\r\n"},
    {ERROR_INVALID_PARAMETER, "A parameter is not valid.\r\n"},
    {ERROR_CALL_NOT_IMPLEMENTED, "This function is not available on this system.\r\n"},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer passed to the call is too small.\r\n"},
    {ERROR_MOD_NOT_FOUND, "The module could not be found.\r\n"},
    {ERROR_ALREADY_EXISTS, "An object of this name already exists.\r\n"},
    {ERROR_MR_MID_NOT_FOUND, "There is no message text for this error number.\r\n"},
    {ERROR_INVALID_FLAGS, "The flags are not valid.\r\n"},
    {ERROR_INVALID_WINDOW_HANDLE, "The window handle is not valid.\r\n"},
    {ERROR_INVALID_MENU_HANDLE, "The menu handle is not valid.\r\n"},
    {ERROR_INVALID_CURSOR_HANDLE, "The cursor handle is not valid.\r\n"},
    {ERROR_INVALID_ACCEL_HANDLE, "The accelerator table handle is not valid.\r\n"},
    {ERROR_TLW_WITH_WSCHILD, "A top-level window cannot have the child window style.\r\n"},
    {ERROR_CANNOT_FIND_WND_CLASS, "The window class could not be found.\r\n"},
    {ERROR_WINDOW_OF_OTHER_THREAD, "The window belongs to another thread.\r\n"},
    {ERROR_CLASS_ALREADY_EXISTS, "The window class is already registered.\r\n"},
    {ERROR_CLASS_DOES_NOT_EXIST, "The window class is not registered.\r\n"},
    {ERROR_CLASS_HAS_WINDOWS, "Windows of this class are still open.\r\n"},
    {ERROR_INVALID_INDEX, "The index is not valid.\r\n"},
    {ERROR_INVALID_GW_COMMAND, "The GetWindow command is not valid.\r\n"},
    {ERROR_CONTROL_ID_NOT_FOUND, "No control has this identifier.\r\n"},
    {ERROR_DC_NOT_FOUND, "The device context is not valid.\r\n"},
    {ERROR_INVALID_THREAD_ID, "The thread identifier is not valid.\r\n"},
    {ERROR_NO_SYSTEM_RESOURCES, "The system lacks the resources to finish this call.\r\n"},
    {ERROR_RESOURCE_DATA_NOT_FOUND, "The program holds no resource data.\r\n"},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, "The program holds no resource of this type.\r\n"},
    {ERROR_RESOURCE_NAME_NOT_FOUND, "The program holds no resource of this name.\r\n"},
    {ERROR_RESOURCE_LANG_NOT_FOUND, "There is no text in the requested language.\r\n"},
    {ERROR_INVALID_PIXEL_FORMAT, "The pixel format is not valid.\r\n"},
};

static_assert(std::is_sorted(std::begin(errorTexts), std::end(errorTexts),
                             [](const ErrorText& a, const ErrorText& b) {
                                 return a.code < b.code;
                             }));

} // namespace

const char* SystemErrorText(DWORD code) {
    const auto* found =
        std::lower_bound(std::begin(errorTexts), std::end(errorTexts), code,
                         [](const ErrorText& entry, DWORD wanted) { return entry.code < wanted; });
    if (found == std::end(errorTexts) || found->code != code) {
        return nullptr;
    }
    return found->text;
}

} // namespace win32::internal
