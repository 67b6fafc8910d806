// The message boxes shown since the last reset, on any driver.
#include <win32_test.h>

#include "common/reset.h"
#include "user/message_box.h"

namespace win32test {
namespace {

std::vector<MessageBoxRecord>& Records() {
    static std::vector<MessageBoxRecord> records;
    return records;
}

void Remember(const win32::internal::MessageBoxShown& box) {
    Records().push_back(MessageBoxRecord{box.owner, box.text, box.caption, box.type});
}

void ClearRecords() {
    Records().clear();
}

[[maybe_unused]] const bool observing = [] {
    win32::internal::ObserveMessageBoxes(&Remember);
    return true;
}();

const win32::internal::ResetHook resetHook{win32::internal::ResetStage::Windows, &ClearRecords};

} // namespace

std::vector<MessageBoxRecord> MessageBoxes() {
    return Records();
}

} // namespace win32test
