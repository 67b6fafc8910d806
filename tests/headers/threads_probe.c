// A worker thread posting progress to a window, with the thread, event, wait, critical-section,
// interlocked, timer and C runtime calls spelt as C programs spell them; compiled, not run.
#include <windows.h>
#include <mmsystem.h>
#include <process.h>

static CRITICAL_SECTION progressLock;
static LONG volatile finishedSteps;

static unsigned __stdcall Work(void* argument) {
    HWND window = (HWND)argument;
    int step;
    for (step = 0; step < 10; ++step) {
        EnterCriticalSection(&progressLock);
        InterlockedIncrement(&finishedSteps);
        LeaveCriticalSection(&progressLock);
        PostMessage(window, WM_APP, (WPARAM)step, 0);
    }
    _endthreadex(0);
    return 0;
}

static void CALLBACK Tick(HWND window, UINT message, UINT_PTR id, DWORD time) {
    UNREFERENCED_PARAMETER(message);
    UNREFERENCED_PARAMETER(time);
    KillTimer(window, id);
}

static void CALLBACK Beat(UINT id, UINT message, DWORD_PTR user, DWORD_PTR one, DWORD_PTR two) {
    UNREFERENCED_PARAMETER(id);
    UNREFERENCED_PARAMETER(message);
    UNREFERENCED_PARAMETER(one);
    UNREFERENCED_PARAMETER(two);
    SetEvent((HANDLE)user);
}

int RunWorker(HWND window) {
    HANDLE handles[2];
    unsigned threadId = 0;
    DWORD exitCode = STILL_ACTIVE;
    MMRESULT beat;
    MSG message;
    InitializeCriticalSection(&progressLock);
    handles[0] = (HANDLE)_beginthreadex(NULL, 0, Work, window, 0, &threadId);
    handles[1] = CreateEvent(NULL, FALSE, FALSE, NULL);
    beat = timeSetEvent(10, 1, Beat, (DWORD_PTR)handles[1], TIME_PERIODIC);
    SetTimer(window, 1, USER_TIMER_MINIMUM, Tick);
    while (MsgWaitForMultipleObjects(2, handles, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        while (PeekMessage(&message, NULL, 0, 0, PM_REMOVE)) {
            DispatchMessage(&message);
        }
    }
    timeKillEvent(beat);
    GetExitCodeThread(handles[0], &exitCode);
    WaitForMultipleObjects(2, handles, TRUE, 0);
    CloseHandle(handles[0]);
    CloseHandle(handles[1]);
    DeleteCriticalSection(&progressLock);
    PostThreadMessage(GetCurrentThreadId(), WM_QUIT, 0, 0);
    return (int)exitCode + (int)InterlockedCompareExchange(&finishedSteps, 0, 10);
}
