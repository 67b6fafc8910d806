// Keys from the display as key messages: their lParam, the key state GetKeyState and
// GetAsyncKeyState report, the characters TranslateMessage makes and the system keys.
#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr LPARAM extendedBit = LPARAM{1} << 24;
constexpr LPARAM altDownBit = LPARAM{1} << 29;
constexpr LPARAM wasDownBit = LPARAM{1} << 30;
constexpr LPARAM releasedBit = LPARAM{1} << 31;

class KeyboardInputTest : public RecordingWindowTest {
protected:
    // Lets the display deliver what was injected without taking any message.
    static void DeliverNativeEvents() {
        MSG message{};
        PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    }

    static std::vector<UINT> MessagesIn(const std::vector<MSG>& taken) {
        std::vector<UINT> messages;
        for (const MSG& message : taken) {
            messages.push_back(message.message);
        }
        return messages;
    }
};

struct CharacterCase {
    const char* name;
    UINT virtualKey;
    bool shift;
    bool capsLock;
    bool control;
    std::optional<char> character;
};

std::ostream& operator<<(std::ostream& out, const CharacterCase& test) {
    return out << test.name;
}

class KeyCharacterTest : public KeyboardInputTest,
                         public testing::WithParamInterface<CharacterCase> {};

TEST_P(KeyCharacterTest, PostsTheKeysCharacterRightAfterTheKeyDown) {
    const CharacterCase& test = GetParam();
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectLockKeys(test.capsLock, false, false);
    if (test.shift) {
        win32test::InjectKeyDown(window, VK_SHIFT);
    }
    if (test.control) {
        win32test::InjectKeyDown(window, VK_CONTROL);
    }
    DispatchQueued();
    win32test::InjectKeyDown(window, test.virtualKey);
    PostMessageA(window, WM_USER, 0, 0);
    const auto taken = DispatchQueued();
    if (!test.character) {
        EXPECT_EQ(MessagesIn(taken), (std::vector<UINT>{WM_USER, WM_KEYDOWN}));
        return;
    }
    ASSERT_EQ(MessagesIn(taken), (std::vector<UINT>{WM_USER, WM_KEYDOWN, WM_CHAR}));
    EXPECT_EQ(taken[2].wParam, static_cast<WPARAM>(static_cast<unsigned char>(*test.character)));
    EXPECT_EQ(taken[2].lParam, taken[1].lParam);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCharacterTest,
    testing::Values(CharacterCase{"Letter", 'A', false, false, false, 'a'},
                    CharacterCase{"ShiftedLetter", 'A', true, false, false, 'A'},
                    CharacterCase{"LetterWithCapsLock", 'Q', false, true, false, 'Q'},
                    CharacterCase{"ShiftedLetterWithCapsLock", 'Q', true, true, false, 'q'},
                    CharacterCase{"Digit", '7', false, false, false, '7'},
                    CharacterCase{"ShiftedDigit", '1', true, false, false, '!'},
                    CharacterCase{"DigitWithCapsLock", '2', false, true, false, '2'},
                    CharacterCase{"Slash", VK_OEM_2, false, false, false, '/'},
                    CharacterCase{"QuestionMark", VK_OEM_2, true, false, false, '?'},
                    CharacterCase{"Semicolon", VK_OEM_1, false, false, false, ';'},
                    CharacterCase{"Quote", VK_OEM_7, true, false, false, '"'},
                    CharacterCase{"Keypad", VK_NUMPAD4, false, false, false, '4'},
                    CharacterCase{"Space", VK_SPACE, false, false, false, ' '},
                    CharacterCase{"Enter", VK_RETURN, false, false, false, '\r'},
                    CharacterCase{"Escape", VK_ESCAPE, false, false, false, '\x1b'},
                    CharacterCase{"Backspace", VK_BACK, false, false, false, '\b'},
                    CharacterCase{"Tab", VK_TAB, false, false, false, '\t'},
                    CharacterCase{"ControlLetter", 'C', false, false, true, '\x03'},
                    CharacterCase{"ControlDigit", '5', false, false, true, std::nullopt},
                    CharacterCase{"Arrow", VK_LEFT, false, false, false, std::nullopt},
                    CharacterCase{"FunctionKey", VK_F5, false, false, false, std::nullopt},
                    CharacterCase{"Delete", VK_DELETE, false, false, false, std::nullopt},
                    CharacterCase{"ShiftAlone", VK_SHIFT, false, false, false, std::nullopt}),
    [](const testing::TestParamInfo<CharacterCase>& param) { return param.param.name; });

TEST_F(KeyboardInputTest, AltCombinationsAndF10AreSystemKeys) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectKeyDown(window, VK_MENU, true);
    win32test::InjectKeyDown(window, 'F', true);
    win32test::InjectKeyUp(window, 'F', true);
    win32test::InjectKeyUp(window, VK_MENU, true);
    win32test::InjectKey(window, VK_F10, false);
    const auto taken = DispatchQueued();
    ASSERT_EQ(MessagesIn(taken),
              (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR, WM_SYSKEYUP, WM_SYSKEYUP,
                                 WM_SYSKEYDOWN, WM_SYSKEYUP}));
    EXPECT_EQ(taken[1].wParam, static_cast<WPARAM>('F'));
    EXPECT_NE(taken[1].lParam & altDownBit, 0);
    EXPECT_EQ(taken[2].wParam, static_cast<WPARAM>('f'));
    EXPECT_EQ(taken[5].wParam, static_cast<WPARAM>(VK_F10));
    EXPECT_EQ(taken[5].lParam & altDownBit, 0); // F10 is a system key without Alt
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(KeyboardInputTest, AltF4ThroughTheDefaultProcedureClosesTheWindow) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectKey(window, VK_F4, true);
    DispatchQueued();
    EXPECT_FALSE(IsWindow(window));
    const auto commands = Logged(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
}

TEST_F(KeyboardInputTest, KeyMessagesTellRepeatsAndReleases) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectKeyDown(window, 'K');
    win32test::InjectKeyDown(window, 'K'); // held: the keyboard repeats it
    win32test::InjectKeyUp(window, 'K');
    win32test::InjectKeyDown(window, VK_CONTROL, false, true);
    const auto taken = DispatchQueued();
    ASSERT_EQ(taken.size(), 6u); // two characters
    EXPECT_EQ(taken[0].lParam & 0xFFFF, 1);
    EXPECT_EQ(taken[0].lParam & wasDownBit, 0);
    EXPECT_NE(taken[2].lParam & wasDownBit, 0);
    EXPECT_EQ(taken[4].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_NE(taken[4].lParam & releasedBit, 0);
    EXPECT_NE(taken[4].lParam & wasDownBit, 0);
    EXPECT_EQ(taken[5].wParam, static_cast<WPARAM>(VK_CONTROL));
    EXPECT_EQ(taken[5].lParam & extendedBit, 0); // the headless keyboard knows no blocks
}

TEST_F(KeyboardInputTest, GetKeyStateFollowsTheMessagesAndGetAsyncKeyStateTheKeyboard) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    std::optional<SHORT> stateInHandler;
    handler = [&](const LoggedMessage& entry) -> std::optional<LRESULT> {
        if (entry.message == WM_KEYDOWN) {
            stateInHandler = GetKeyState('G');
        }
        return std::nullopt;
    };
    win32test::InjectKeyDown(window, 'G');
    DeliverNativeEvents();
    EXPECT_LT(GetAsyncKeyState('G'), 0);
    EXPECT_GE(GetKeyState('G'), 0); // the thread has not seen the key go down yet
    DispatchQueued();
    ASSERT_TRUE(stateInHandler.has_value());
    EXPECT_LT(*stateInHandler, 0);
    BYTE keys[256]{};
    ASSERT_TRUE(GetKeyboardState(keys));
    EXPECT_EQ(keys['G'] & 0x80, 0x80);
    EXPECT_FALSE(GetKeyboardState(nullptr));

    win32test::InjectKeyUp(window, 'G');
    DispatchQueued();
    EXPECT_GE(GetKeyState('G'), 0);
    EXPECT_GE(GetAsyncKeyState('G'), 0);
    EXPECT_EQ(GetKeyState(0), 0);
    EXPECT_EQ(GetKeyState(300), 0);
}

TEST_F(KeyboardInputTest, GetAsyncKeyStateTellsOfAPressSinceItLastAsked) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectKey(window, 'P', false);
    DispatchQueued();
    EXPECT_EQ(GetAsyncKeyState('P'), 1);
    EXPECT_EQ(GetAsyncKeyState('P'), 0);
}

struct ToggleCase {
    UINT virtualKey;
    int presses;
    SHORT lowBit;
};

class LockKeyTest : public KeyboardInputTest, public testing::WithParamInterface<ToggleCase> {};

TEST_P(LockKeyTest, EachPressTurnsTheToggleOver) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    for (int press = 0; press < GetParam().presses; ++press) {
        win32test::InjectKey(window, GetParam().virtualKey, false);
    }
    DispatchQueued();
    EXPECT_EQ(GetKeyState(static_cast<int>(GetParam().virtualKey)) & 1, GetParam().lowBit);
}

INSTANTIATE_TEST_SUITE_P(Toggles, LockKeyTest,
                         testing::Values(ToggleCase{VK_CAPITAL, 1, 1}, ToggleCase{VK_CAPITAL, 2, 0},
                                         ToggleCase{VK_NUMLOCK, 1, 1}, ToggleCase{VK_SCROLL, 3, 1},
                                         ToggleCase{'A', 1, 0}));

TEST_F(KeyboardInputTest, LockKeysTheDesktopReportsAreOnFromTheStart) {
    win32test::InjectLockKeys(true, true, false);
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    DispatchQueued();
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK), 1);
    EXPECT_EQ(GetKeyState(VK_SCROLL), 0);
    win32test::InjectKey(window, VK_CAPITAL, false);
    DispatchQueued();
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
}

TEST_F(KeyboardInputTest, SidedModifiersMoveTheirGenericKey) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    win32test::InjectKeyDown(window, VK_SHIFT, false, true);
    win32test::InjectKeyDown(window, VK_SHIFT);
    DispatchQueued();
    EXPECT_LT(GetKeyState(VK_RSHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LSHIFT), 0);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    win32test::InjectKeyUp(window, VK_SHIFT);
    DispatchQueued();
    EXPECT_GE(GetKeyState(VK_LSHIFT), 0);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0); // the right one is still held
    win32test::InjectKeyUp(window, VK_SHIFT, false, true);
    DispatchQueued();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    const auto downs = Logged(WM_KEYDOWN);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_SHIFT)); // messages name the generic key
}

TEST_F(KeyboardInputTest, KeysGoToTheFocusWindowAndNeverToADisabledOne) {
    const HWND window = CreateRecordingWindow(WS_SYSMENU | WS_VISIBLE);
    const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, window, RECT{0, 0, 10, 10});
    SetFocus(child);
    win32test::InjectKey(window, 'Z', false);
    auto taken = DispatchQueued();
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken[0].hwnd, child);

    win32test::InjectKeyDown(window, 'Y');
    DeliverNativeEvents();
    EnableWindow(child, FALSE); // disabled while its key waits in the queue
    EXPECT_TRUE(DispatchQueued().empty());
}

} // namespace
