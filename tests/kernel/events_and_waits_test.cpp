#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr DWORD boundedWait = 10'000;

// Handles closed at the end of each test.
class EventTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (HANDLE handle : handles) {
            CloseHandle(handle);
        }
    }
    HANDLE Event(BOOL manualReset, BOOL initialState, LPCSTR name = nullptr) {
        const HANDLE event = CreateEventA(nullptr, manualReset, initialState, name);
        EXPECT_NE(event, nullptr);
        handles.push_back(event);
        return event;
    }
    std::vector<HANDLE> handles;
};

struct ResetCase {
    const char* name;
    BOOL manualReset;
    BOOL initialState;
    DWORD firstWait;
    DWORD secondWait;
};

class EventResetTest : public EventTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(EventResetTest, AWaitTakesTheSignalOnlyFromAnAutoResetEvent) {
    const ResetCase& reset = GetParam();
    const HANDLE event = Event(reset.manualReset, reset.initialState);
    EXPECT_EQ(WaitForSingleObject(event, 0), reset.firstWait);
    EXPECT_EQ(WaitForSingleObject(event, 0), reset.secondWait);
    ASSERT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ASSERT_TRUE(ResetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventResetTest,
    ::testing::Values(ResetCase{"manual_set", TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},
                      ResetCase{"manual_clear", TRUE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
                      ResetCase{"auto_set", FALSE, TRUE, WAIT_OBJECT_0, WAIT_TIMEOUT},
                      ResetCase{"auto_clear", FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(EventTest, ASecondCreateOfTheSameNameOpensTheSameEvent) {
    const HANDLE first = Event(TRUE, FALSE, "threads-test-shared");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    const HANDLE second = Event(FALSE, TRUE, "threads-test-shared");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_NE(first, second);
    // The second call's kind and state do not matter: it is the first event.
    EXPECT_EQ(WaitForSingleObject(second, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(first);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
    const HANDLE opened = OpenEventA(EVENT_ALL_ACCESS, FALSE, "threads-test-shared");
    ASSERT_NE(opened, nullptr);
    handles.push_back(opened);
    EXPECT_EQ(WaitForSingleObject(opened, 0), WAIT_OBJECT_0);
}

TEST_F(EventTest, ANameLivesOnlyWhileAHandleHoldsItsEvent) {
    CloseHandle(CreateEventA(nullptr, TRUE, TRUE, "threads-test-gone"));
    SetLastError(0);
    EXPECT_EQ(OpenEventA(EVENT_ALL_ACCESS, FALSE, "threads-test-gone"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    const HANDLE fresh = Event(TRUE, FALSE, "threads-test-gone");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(WaitForSingleObject(fresh, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

TEST_F(EventTest, WaitingForAnyGivesTheLowestSignalledIndex) {
    const HANDLE events[] = {Event(TRUE, FALSE), Event(TRUE, TRUE), Event(TRUE, TRUE)};
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(events[0]);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, INFINITE), WAIT_OBJECT_0);
}

TEST_F(EventTest, WaitingForAllTakesNoSignalUntilAllAreThere) {
    const HANDLE events[] = {Event(FALSE, TRUE), Event(FALSE, FALSE)};
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // The first auto-reset event kept its signal through the failed wait.
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 0), static_cast<DWORD>(WAIT_TIMEOUT));
}

DWORD WINAPI SetTheEvent(LPVOID event) {
    return SetEvent(static_cast<HANDLE>(event)) ? 0 : 1;
}

TEST_F(EventTest, AnInfiniteWaitEndsWhenAnotherThreadSetsTheEvent) {
    const HANDLE event = Event(FALSE, FALSE);
    const HANDLE thread = CreateThread(nullptr, 0, &SetTheEvent, event, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    handles.push_back(thread);
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    const HANDLE both[] = {thread, Event(TRUE, TRUE)};
    EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, boundedWait), WAIT_OBJECT_0);
}

TEST_F(EventTest, BadHandlesAndCountsFailTheWait) {
    const HANDLE event = Event(TRUE, TRUE);
    const HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    CloseHandle(closed);
    struct BadWait {
        const char* name;
        DWORD count;
        std::vector<HANDLE> objects;
        DWORD error;
    };
    const std::vector<BadWait> cases = {
        {"closed", 1, {closed}, ERROR_INVALID_HANDLE},
        {"null", 1, {nullptr}, ERROR_INVALID_HANDLE},
        {"made up", 1, {reinterpret_cast<HANDLE>(0x12345)}, ERROR_INVALID_HANDLE},
        {"one bad among good", 2, {event, closed}, ERROR_INVALID_HANDLE},
        {"none", 0, {event}, ERROR_INVALID_PARAMETER},
        {"too many", MAXIMUM_WAIT_OBJECTS + 1, std::vector<HANDLE>(MAXIMUM_WAIT_OBJECTS + 1, event),
         ERROR_INVALID_PARAMETER},
    };
    for (const BadWait& bad : cases) {
        SetLastError(0);
        EXPECT_EQ(WaitForMultipleObjects(bad.count, bad.objects.data(), FALSE, INFINITE),
                  WAIT_FAILED)
            << bad.name;
        EXPECT_EQ(GetLastError(), bad.error) << bad.name;
    }
    SetLastError(0);
    EXPECT_EQ(WaitForSingleObject(closed, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetEvent(closed));
    EXPECT_FALSE(ResetEvent(closed));
    EXPECT_FALSE(CloseHandle(closed));
    // A handle of another kind is not an event.
    const HANDLE thread = CreateThread(nullptr, 0, &SetTheEvent, event, 0, nullptr);
    handles.push_back(thread);
    SetLastError(0);
    EXPECT_FALSE(SetEvent(thread));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    WaitForSingleObject(thread, boundedWait);
}

TEST_F(EventTest, AStaleHandleDoesNotReachTheObjectInItsSlot) {
    const HANDLE stale = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    CloseHandle(stale);
    const HANDLE reused = Event(TRUE, TRUE);
    EXPECT_NE(reused, stale);
    EXPECT_EQ(WaitForSingleObject(stale, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForSingleObject(reused, 0), WAIT_OBJECT_0);
}

} // namespace
