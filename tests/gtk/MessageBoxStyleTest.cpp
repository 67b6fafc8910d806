#include "display/gtk/message_box_style.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

using win32::display::gtk::MessageBoxAnswerFor;
using win32::display::gtk::MessageBoxStyleFor;

struct LookCase {
    UINT type;
    GtkMessageType messageType;
    std::string iconName;
    GtkButtonsType buttons;
    bool closable;
};

std::ostream& operator<<(std::ostream& out, const LookCase& test) {
    return out << "type 0x" << std::hex << test.type;
}

class MessageBoxLookTest : public testing::TestWithParam<LookCase> {};

TEST_P(MessageBoxLookTest, ShowsTheIconAndButtonsTheTypeNames) {
    const LookCase& expected = GetParam();
    const auto style = MessageBoxStyleFor(expected.type);
    EXPECT_EQ(style.messageType, expected.messageType);
    EXPECT_EQ(style.iconName != nullptr ? style.iconName : "", expected.iconName);
    EXPECT_EQ(style.buttons, expected.buttons);
    EXPECT_EQ(style.closable, expected.closable);
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxLookTest,
                         testing::Values(LookCase{MB_OK, GTK_MESSAGE_OTHER, "", GTK_BUTTONS_OK,
                                                  true},
                                         LookCase{MB_ICONINFORMATION, GTK_MESSAGE_INFO,
                                                  "dialog-information", GTK_BUTTONS_OK, true},
                                         LookCase{MB_ICONERROR | MB_OK, GTK_MESSAGE_ERROR,
                                                  "dialog-error", GTK_BUTTONS_OK, true},
                                         LookCase{MB_ICONWARNING | MB_OKCANCEL, GTK_MESSAGE_WARNING,
                                                  "dialog-warning", GTK_BUTTONS_OK_CANCEL, true},
                                         LookCase{MB_ICONQUESTION | MB_YESNO, GTK_MESSAGE_QUESTION,
                                                  "dialog-question", GTK_BUTTONS_YES_NO, false}));

struct AnswerCase {
    UINT type;
    int response;
    int answer;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& test) {
    return out << "type 0x" << std::hex << test.type << std::dec << " response " << test.response;
}

class MessageBoxAnswerTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(MessageBoxAnswerTest, AnswersAsTheChosenOrDismissingButton) {
    EXPECT_EQ(MessageBoxAnswerFor(GetParam().type, GetParam().response), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Responses, MessageBoxAnswerTest,
                         testing::Values(AnswerCase{MB_OK, GTK_RESPONSE_OK, IDOK},
                                         AnswerCase{MB_OK, GTK_RESPONSE_DELETE_EVENT, IDOK},
                                         AnswerCase{MB_ICONINFORMATION, GTK_RESPONSE_NONE, IDOK},
                                         AnswerCase{MB_OKCANCEL, GTK_RESPONSE_OK, IDOK},
                                         AnswerCase{MB_OKCANCEL, GTK_RESPONSE_CANCEL, IDCANCEL},
                                         AnswerCase{MB_OKCANCEL, GTK_RESPONSE_DELETE_EVENT,
                                                    IDCANCEL},
                                         AnswerCase{MB_YESNO, GTK_RESPONSE_YES, IDYES},
                                         AnswerCase{MB_YESNO, GTK_RESPONSE_NO, IDNO},
                                         AnswerCase{MB_YESNO, GTK_RESPONSE_NONE, IDNO}));

} // namespace
