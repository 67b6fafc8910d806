// Drives the window manager with any sequence of calls: classes, windows, parents, the window
// tree and its z-order, properties, hit testing, window data, menus, messages sent, posted, peeked,
// taken and dispatched, painting requests, message boxes and native events, with live, stale,
// wrong-kind and made-up handles. Window procedures and open message boxes make calls of their own,
// so every call is also tried re-entrantly.
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "handle_pool.h"
#include "headless_display.h"
#include "resource.h"

#include <win32_test.h>
#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int maxActions = 200;
constexpr int maxNesting = 3;
constexpr std::size_t maxText = 80;
constexpr std::size_t bufferSize = 64;
constexpr unsigned char canary = 0xA5;

LRESULT CALLBACK FuzzedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void CALLBACK FuzzedTimerProcedure(HWND window, UINT message, UINT_PTR id, DWORD time);

// The millisecond clock the timers read, moved only by the input.
DWORD fuzzedClock = 0;

// What one input has made and where it stands.
struct Session {
    explicit Session(FuzzInput& in) : input(in) {}
    FuzzInput& input;
    HandlePool handles;
    std::vector<ATOM> atoms;
    int nesting = 0;
    int actionsLeft = maxActions;
};

Session* current = nullptr;

void RunAction(Session& session);

const std::array<const char*, 4> classNames{"FuzzClass", "FuzzOther", "", "_VeWndCls"};

LPCSTR PickClassName(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(5)) {
    case 0:
    case 1:
        return classNames[static_cast<std::size_t>(in.Choice(classNames.size()))];
    case 2:
        return session.atoms.empty()
                   ? nullptr
                   : MAKEINTATOM(
                         session.atoms[in.InRange<std::size_t>(0, session.atoms.size() - 1)]);
    case 3:
        return MAKEINTATOM(in.Integer<WORD>());
    default:
        return in.Flag() ? nullptr : in.Text(maxText).c_str();
    }
}

// The first two class names are registered before any call, one served by the fuzzed
// procedure and one by the default procedure alone, so windows can be made from the start.
void RegisterClasses(Session& session) {
    for (const WNDPROC procedure : {&FuzzedProcedure, &DefWindowProcA}) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.cbWndExtra = 16;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = classNames[session.atoms.size()];
        session.atoms.push_back(RegisterClassExA(&windowClass));
    }
}

HWND PickWindow(Session& session) {
    FuzzInput& in = session.input;
    if (in.Choice(8) == 0) {
        return in.OneOf<HWND>({HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST, HWND_MESSAGE});
    }
    return session.handles.Pick<HWND>(in, HandleKind::Window);
}

HMENU PickMenu(Session& session) {
    return session.handles.Pick<HMENU>(session.input, HandleKind::Menu);
}

WNDPROC PickProcedure(FuzzInput& in) {
    return in.OneOf<WNDPROC>({&FuzzedProcedure, &DefWindowProcA, nullptr});
}

int Coordinate(FuzzInput& in) {
    return in.Flag() ? CW_USEDEFAULT : in.Integer<int>();
}

// Mostly a modest size: a huge window's client surface costs each paint a quarter of a
// gigabyte, which would slow the fuzzing to a crawl; the layer still sees every edge now and
// then.
int Extent(FuzzInput& in) {
    return in.Choice(8) == 0 ? Coordinate(in) : in.InRange(-20, 400);
}

RECT AnyRect(FuzzInput& in) {
    return RECT{in.Integer<LONG>(), in.Integer<LONG>(), in.Integer<LONG>(), in.Integer<LONG>()};
}

LPCSTR TextOrNull(FuzzInput& in) {
    return in.Flag() ? nullptr : in.Text(maxText).c_str();
}

// Where Win32 takes a resource name: one of the program's own numbers or the stock icon and
// cursor number, any number, a string or null.
LPCSTR ResourceName(FuzzInput& in) {
    switch (in.Choice(3)) {
    case 0:
        return in.OneOf<LPCSTR>({MAKEINTRESOURCEA(IDS_APP_TITLE), MAKEINTRESOURCEA(IDM_ABOUT),
                                 MAKEINTRESOURCEA(IDI_TESSIVANE), MAKEINTRESOURCEA(IDR_MAINMENU),
                                 IDI_APPLICATION});
    case 1:
        return MAKEINTRESOURCEA(in.Integer<WORD>());
    default:
        return TextOrNull(in);
    }
}

// A message that any window may be sent: a pointer argument always points at storage of the
// right type that lives as long as the input, so a posted one can still be read when it is
// taken; every other argument is any value.
struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

Message PickMessage(Session& session) {
    FuzzInput& in = session.input;
    const auto anyWParam = [&] { return static_cast<WPARAM>(in.Integer<std::uint64_t>()); };
    const auto anyLParam = [&] { return static_cast<LPARAM>(in.Integer<std::int64_t>()); };
    switch (in.Choice(10)) {
    case 0: {
        CREATESTRUCTA create{};
        create.lpCreateParams = reinterpret_cast<LPVOID>(anyLParam());
        create.hMenu = PickMenu(session);
        create.hwndParent = PickWindow(session);
        create.cy = in.Integer<int>();
        create.cx = in.Integer<int>();
        create.y = in.Integer<int>();
        create.x = in.Integer<int>();
        create.style = static_cast<LONG>(in.Bits());
        create.lpszName = TextOrNull(in);
        create.lpszClass = TextOrNull(in);
        create.dwExStyle = in.Bits();
        return {in.OneOf<UINT>({WM_NCCREATE, WM_CREATE}), 0,
                reinterpret_cast<LPARAM>(&in.Keep(create))};
    }
    case 1: {
        if (in.Flag()) {
            return {WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&in.Keep(AnyRect(in)))};
        }
        NCCALCSIZE_PARAMS sizes{};
        for (RECT& rect : sizes.rgrc) {
            rect = AnyRect(in);
        }
        WINDOWPOS position{
            PickWindow(session), PickWindow(session), in.Integer<int>(), in.Integer<int>(),
            in.Integer<int>(),   in.Integer<int>(),   in.Bits()};
        sizes.lppos = &in.Keep(position);
        return {WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&in.Keep(sizes))};
    }
    case 2: {
        MINMAXINFO limits{};
        in.Bytes(&limits, sizeof limits);
        return {WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&in.Keep(limits))};
    }
    case 3: {
        WINDOWPOS position{
            PickWindow(session), PickWindow(session), in.Integer<int>(), in.Integer<int>(),
            in.Integer<int>(),   in.Integer<int>(),   in.Bits()};
        return {in.OneOf<UINT>({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}), 0,
                reinterpret_cast<LPARAM>(&in.Keep(position))};
    }
    case 4:
        return {WM_SETTEXT, anyWParam(), reinterpret_cast<LPARAM>(TextOrNull(in))};
    case 5: {
        auto& buffer = in.Keep(std::array<char, bufferSize>{});
        return {WM_GETTEXT, in.InRange<WPARAM>(0, bufferSize),
                in.Flag() ? 0 : reinterpret_cast<LPARAM>(buffer.data())};
    }
    case 6:
        // A made-up callback in lParam must never be called; a timer's own may be.
        return {WM_TIMER, anyWParam(),
                in.Flag() ? reinterpret_cast<LPARAM>(&FuzzedTimerProcedure) : anyLParam()};
    case 7: {
        const UINT value = in.Integer<UINT>();
        switch (value) {
        case WM_NCCREATE:
        case WM_CREATE:
        case WM_NCCALCSIZE:
        case WM_GETMINMAXINFO:
        case WM_WINDOWPOSCHANGING:
        case WM_WINDOWPOSCHANGED:
        case WM_SETTEXT:
        case WM_GETTEXT:
        case WM_TIMER:
            return {WM_NULL, anyWParam(), anyLParam()};
        default:
            return {value, anyWParam(), anyLParam()};
        }
    }
    default:
        return {
            in.OneOf<UINT>(
                {WM_NULL,        WM_DESTROY,   WM_MOVE,           WM_SIZE,          WM_ACTIVATE,
                 WM_SETFOCUS,    WM_KILLFOCUS, WM_ENABLE,         WM_GETTEXTLENGTH, WM_PAINT,
                 WM_CLOSE,       WM_QUIT,      WM_ERASEBKGND,     WM_SHOWWINDOW,    WM_ACTIVATEAPP,
                 WM_SETCURSOR,   WM_NCDESTROY, WM_NCHITTEST,      WM_NCPAINT,       WM_NCACTIVATE,
                 WM_KEYDOWN,     WM_KEYUP,     WM_CHAR,           WM_SYSKEYDOWN,    WM_SYSKEYUP,
                 WM_SYSCHAR,     WM_COMMAND,   WM_SYSCOMMAND,     WM_INITMENU,      WM_MOUSEMOVE,
                 WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CAPTURECHANGED, WM_USER,          WM_APP}),
            in.Flag() ? in.OneOf<WPARAM>({SC_CLOSE, SC_MOVE, SC_SIZE, VK_F4, IDM_ABOUT, IDM_EXIT})
                      : anyWParam(),
            in.Flag() ? (LPARAM{1} << 29) : anyLParam()};
    }
}

// A buffer whose bytes past the capacity a call was given must stay untouched.
struct GuardedBuffer {
    std::array<char, bufferSize> bytes{};
    int capacity = 0;

    explicit GuardedBuffer(FuzzInput& in) : capacity(in.InRange<int>(-2, bufferSize)) {
        bytes.fill(static_cast<char>(canary));
    }
    // A call that copied something wrote its terminator inside the capacity.
    void CheckCopied(int copied) const {
        const int room = capacity > 0 ? capacity : 0;
        FUZZ_CHECK(copied >= 0);
        if (room > 0 && copied > 0) {
            FUZZ_CHECK(copied < room);
            FUZZ_CHECK(bytes[static_cast<std::size_t>(copied)] == '\0');
        }
        for (std::size_t i = static_cast<std::size_t>(room); i < bytes.size(); ++i) {
            FUZZ_CHECK(static_cast<unsigned char>(bytes[i]) == canary);
        }
    }
};

void RegisterClassAction(Session& session) {
    FuzzInput& in = session.input;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = in.Flag() ? in.Integer<UINT>() : sizeof windowClass;
    windowClass.style = in.Bits();
    windowClass.lpfnWndProc = PickProcedure(in);
    windowClass.cbClsExtra = in.Flag() ? in.Integer<int>() : 0;
    windowClass.cbWndExtra = in.Flag() ? in.Integer<int>() : in.InRange(0, 40);
    windowClass.hInstance = in.Flag() ? GetModuleHandleA(nullptr)
                                      : reinterpret_cast<HINSTANCE>(in.Integer<std::intptr_t>());
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(in.Integer<std::intptr_t>());
    windowClass.lpszMenuName = ResourceName(in);
    windowClass.lpszClassName = PickClassName(session);
    const ATOM atom = RegisterClassExA(&windowClass);
    if (atom != 0) {
        session.atoms.push_back(atom);
    }
}

void UnregisterClassAction(Session& session) {
    UnregisterClassA(PickClassName(session),
                     session.input.Flag()
                         ? GetModuleHandleA(nullptr)
                         : reinterpret_cast<HINSTANCE>(session.input.Integer<std::intptr_t>()));
}

void ClassInfoAction(Session& session) {
    WNDCLASSEXA info{};
    GetClassInfoExA(GetModuleHandleA(nullptr), PickClassName(session),
                    session.input.Flag() ? &info : nullptr);
}

void CreateWindowAction(Session& session) {
    FuzzInput& in = session.input;
    const DWORD exStyle = in.Bits();
    const LPCSTR className = PickClassName(session);
    const LPCSTR title = TextOrNull(in);
    const DWORD style = in.Bits();
    const int x = Coordinate(in);
    const int y = Coordinate(in);
    const int width = Extent(in);
    const int height = Extent(in);
    const HWND parent = PickWindow(session);
    const HMENU menu =
        in.Flag() ? PickMenu(session) : reinterpret_cast<HMENU>(in.Integer<std::intptr_t>());
    const HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height,
                                        parent, menu, GetModuleHandleA(nullptr),
                                        reinterpret_cast<LPVOID>(in.Integer<std::intptr_t>()));
    session.handles.Add(HandleKind::Window, window);
}

void DestroyWindowAction(Session& session) {
    const HWND window = PickWindow(session);
    // Inside a procedure the window may be one whose destruction is already under way.
    if (DestroyWindow(window) && session.nesting == 1) {
        FUZZ_CHECK(!IsWindow(window));
    }
}

void ShowWindowAction(Session& session) {
    ShowWindow(PickWindow(session), session.input.Integer<int>());
}

void PositionAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    if (in.Flag()) {
        MoveWindow(window, in.Integer<int>(), in.Integer<int>(), Extent(in), Extent(in), in.Flag());
        return;
    }
    SetWindowPos(window, PickWindow(session), in.Integer<int>(), in.Integer<int>(), Extent(in),
                 Extent(in), in.Bits());
}

// The rectangle helpers with any coordinates: their sums must wrap, not overflow.
void RectangleArithmetic(FuzzInput& in) {
    RECT first = AnyRect(in);
    const RECT second = AnyRect(in);
    RECT result{};
    const POINT point{in.Integer<LONG>(), in.Integer<LONG>()};
    switch (in.Choice(8)) {
    case 0:
        SetRect(&first, in.Integer<int>(), in.Integer<int>(), in.Integer<int>(), in.Integer<int>());
        SetRectEmpty(in.Flag() ? nullptr : &first);
        break;
    case 1:
        UnionRect(&result, &first, in.Flag() ? nullptr : &second);
        break;
    case 2:
        IntersectRect(&result, &first, &second);
        break;
    case 3:
        OffsetRect(&first, in.Integer<int>(), in.Integer<int>());
        break;
    case 4:
        InflateRect(&first, in.Integer<int>(), in.Integer<int>());
        break;
    case 5:
        CopyRect(&result, in.Flag() ? nullptr : &first);
        break;
    case 6:
        EqualRect(&first, &second);
        IsRectEmpty(&first);
        break;
    default:
        PtInRect(&first, point);
        break;
    }
}

void GeometryAction(Session& session) {
    FuzzInput& in = session.input;
    RECT rect{};
    RECT* const target = in.Flag() ? nullptr : &rect;
    switch (in.Choice(5)) {
    case 0:
        GetWindowRect(PickWindow(session), target);
        break;
    case 1:
        GetClientRect(PickWindow(session), target);
        break;
    case 2:
        rect = AnyRect(in);
        AdjustWindowRectEx(target, in.Bits(), in.Flag(), in.Bits());
        break;
    case 3:
        RectangleArithmetic(in);
        break;
    default:
        GetSystemMetrics(in.Integer<int>());
        SystemParametersInfoA(in.Flag() ? SPI_GETWORKAREA : in.Integer<UINT>(), 0, target, 0);
        break;
    }
}

void ParentAction(Session& session) {
    const HWND child = PickWindow(session);
    const HWND parent = PickWindow(session);
    if (session.input.Flag()) {
        SetParent(child, parent);
    }
    GetParent(child);
}

void TextAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    switch (in.Choice(3)) {
    case 0:
        SetWindowTextA(window, in.Flag() ? nullptr : in.Text(maxText).c_str());
        break;
    case 1: {
        GuardedBuffer buffer(in);
        const int copied = GetWindowTextA(window, buffer.bytes.data(), buffer.capacity);
        buffer.CheckCopied(copied);
        break;
    }
    default:
        GetWindowTextLengthA(window);
        break;
    }
}

int PickDataIndex(FuzzInput& in) {
    if (in.Flag()) {
        return in.OneOf<int>({GWLP_WNDPROC, GWLP_HINSTANCE, GWLP_HWNDPARENT, GWL_STYLE, GWL_EXSTYLE,
                              GWLP_USERDATA, GWLP_ID});
    }
    return in.Integer<int>();
}

void WindowDataAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    const int index = PickDataIndex(in);
    const bool pointerSized = in.Flag();
    if (in.Flag()) {
        if (pointerSized) {
            GetWindowLongPtrA(window, index);
        } else {
            GetWindowLongA(window, index);
        }
        return;
    }
    // A window procedure must be one that exists; every other value may be anything.
    LONG_PTR value = 0;
    if (index == GWLP_WNDPROC) {
        value = reinterpret_cast<LONG_PTR>(PickProcedure(in));
    } else if (index == GWLP_HWNDPARENT) {
        value = reinterpret_cast<LONG_PTR>(PickWindow(session));
    } else {
        value = in.Integer<LONG_PTR>();
    }
    if (pointerSized) {
        SetWindowLongPtrA(window, index, value);
    } else if (index != GWLP_WNDPROC) {
        SetWindowLongA(window, index, static_cast<LONG>(value));
    }
}

void SendAction(Session& session) {
    const HWND window = PickWindow(session);
    const Message message = PickMessage(session);
    switch (session.input.Choice(4)) {
    case 0:
        SendMessageA(window, message.message, message.wParam, message.lParam);
        break;
    case 1:
        DefWindowProcA(window, message.message, message.wParam, message.lParam);
        break;
    case 2:
        CallWindowProcA(PickProcedure(session.input), window, message.message, message.wParam,
                        message.lParam);
        break;
    default: {
        MSG made{window, message.message, message.wParam, message.lParam, 0, {}};
        TranslateMessage(&made);
        DispatchMessageA(session.input.Flag() ? nullptr : &made);
        break;
    }
    }
}

void PostAction(Session& session) {
    FuzzInput& in = session.input;
    if (in.Choice(6) == 0) {
        PostQuitMessage(in.Integer<int>());
        return;
    }
    const HWND window = in.Flag() ? nullptr : PickWindow(session);
    const Message message = PickMessage(session);
    PostMessageA(window, message.message, message.wParam, message.lParam);
}

// Takes a message the way a program's loop would. GetMessageA only runs where PeekMessageA
// has just seen a message for the same filter, since on an empty queue it waits.
void ReceiveAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND filter = in.Choice(3) == 0 ? reinterpret_cast<HWND>(-1) : PickWindow(session);
    const UINT low = in.Flag() ? in.Integer<UINT>() : 0;
    const UINT high = in.Flag() ? in.Integer<UINT>() : 0;
    MSG message{};
    if (in.Flag()) {
        if (!PeekMessageA(&message, filter, low, high, PM_NOREMOVE)) {
            return;
        }
        const BOOL got = GetMessageA(&message, filter, low, high);
        FUZZ_CHECK(got == (message.message == WM_QUIT ? 0 : 1) || got == -1);
    } else if (!PeekMessageA(in.Flag() ? nullptr : &message, filter, low, high, in.Bits())) {
        return;
    }
    if (in.Flag()) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Window and thread timers with any identifiers and intervals, and the clock moved on so that
// they fall due.
void TimerAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = in.Flag() ? nullptr : PickWindow(session);
    const auto id =
        static_cast<UINT_PTR>(in.Flag() ? in.InRange(0, 4) : in.Integer<std::uint64_t>());
    switch (in.Choice(3)) {
    case 0: {
        const UINT elapse = in.Flag() ? in.InRange<UINT>(0, 100) : in.Integer<UINT>();
        const TIMERPROC procedure = in.Flag() ? &FuzzedTimerProcedure : nullptr;
        SetTimer(window, id, elapse, procedure);
        break;
    }
    case 1:
        KillTimer(window, id);
        break;
    default:
        fuzzedClock += in.Flag() ? in.InRange<DWORD>(0, 200) : in.Integer<DWORD>();
        break;
    }
}

// A paint session with calls of any kind between its ends, the window's destruction included.
void PaintSession(Session& session, HWND window) {
    FuzzInput& in = session.input;
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, in.Choice(8) == 7 ? nullptr : &paint);
    if (dc != nullptr) {
        FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    }
    RunAction(session);
    EndPaint(in.Flag() ? window : PickWindow(session), &paint);
}

void PaintingAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    RECT rect = AnyRect(in);
    const RECT* const area = in.Flag() ? nullptr : &rect;
    switch (in.Choice(6)) {
    case 0:
        InvalidateRect(window, area, in.Flag());
        break;
    case 1:
        ValidateRect(window, area);
        break;
    case 2:
        GetUpdateRect(window, in.Flag() ? nullptr : &rect, in.Flag());
        break;
    case 3:
        PaintSession(session, window);
        break;
    case 4: {
        const HDC dc = GetDC(window);
        FillRect(dc, &rect, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        RunAction(session);
        ReleaseDC(in.Flag() ? window : PickWindow(session), dc);
        break;
    }
    default:
        UpdateWindow(window);
        break;
    }
}

// The update region by regions, RedrawWindow with any flags, and scrolling, from window
// procedures too (a WM_PAINT sent at once may run anything).
void UpdateRegionAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    RECT rect = AnyRect(in);
    HRGN region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    switch (in.Choice(5)) {
    case 0:
        if (in.Flag()) {
            InvalidateRgn(window, in.Flag() ? nullptr : region, in.Flag());
        } else {
            ValidateRgn(window, in.Flag() ? nullptr : region);
        }
        break;
    case 1: {
        // The update region lies inside the client area, and its box is GetUpdateRect's.
        const int complexity = GetUpdateRgn(window, region, in.Flag());
        RECT box{};
        RECT client{};
        if (complexity > NULLREGION && GetUpdateRect(window, &box, FALSE) &&
            GetClientRect(window, &client)) {
            FUZZ_CHECK(box.left >= 0 && box.top >= 0 && box.right <= client.right &&
                       box.bottom <= client.bottom);
        }
        break;
    }
    case 2:
        RedrawWindow(in.Flag() ? window : nullptr, in.Flag() ? &rect : nullptr,
                     in.Flag() ? region : nullptr, in.Integer<UINT>() & 0x0FFF);
        break;
    case 3: {
        RECT updated{};
        ScrollWindowEx(window, in.InRange(-50, 50), in.InRange(-50, 50),
                       in.Flag() ? &rect : nullptr, nullptr, in.Flag() ? region : nullptr,
                       in.Flag() ? &updated : nullptr, in.Integer<UINT>() & 0x17);
        break;
    }
    default: {
        const HDC dc = GetDC(window);
        ScrollDC(dc, in.InRange(-50, 50), in.InRange(-50, 50), in.Flag() ? &rect : nullptr, nullptr,
                 in.Flag() ? region : nullptr, nullptr);
        ReleaseDC(window, dc);
        break;
    }
    }
    DeleteObject(region);
}

void InputStateAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    switch (in.Choice(8)) {
    case 0:
        SetCapture(window);
        break;
    case 1:
        ReleaseCapture();
        GetCapture();
        break;
    case 2:
        SetActiveWindow(window);
        break;
    case 3:
        GetActiveWindow();
        GetFocus();
        break;
    case 4:
        SetFocus(window);
        break;
    case 5:
        EnableWindow(window, in.Flag());
        break;
    case 6:
        IsWindowEnabled(window);
        IsWindowVisible(window);
        break;
    default:
        IsWindow(window);
        break;
    }
}

// Enumeration sees only live windows; it may act and stop on the way.
BOOL CALLBACK EnumeratedWindow(HWND window, LPARAM) {
    FUZZ_CHECK(IsWindow(window));
    Session* session = current;
    if (session == nullptr || session->nesting >= maxNesting) {
        return TRUE;
    }
    if (session->input.Choice(4) == 0) {
        RunAction(*session);
    }
    return session->input.Flag() ? TRUE : FALSE;
}

BOOL CALLBACK EnumeratedProperty(HWND window, LPCSTR name, HANDLE) {
    Session* session = current;
    // Removing the property it is given is what a callback may do.
    if (session != nullptr && session->input.Flag()) {
        RemovePropA(window, name);
    }
    return TRUE;
}

// A window the tree names is null or alive.
void CheckNamed(HWND window) {
    FUZZ_CHECK(window == nullptr || IsWindow(window));
}

void TreeAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    switch (in.Choice(7)) {
    case 0: {
        const UINT command =
            in.Flag() ? in.InRange<UINT>(GW_HWNDFIRST, GW_ENABLEDPOPUP + 1) : in.Integer<UINT>();
        const HWND found = GetWindow(window, command);
        CheckNamed(found);
        if (command == GW_CHILD && found != nullptr) {
            FUZZ_CHECK(GetAncestor(found, GA_PARENT) == window);
        }
        CheckNamed(GetTopWindow(in.Flag() ? nullptr : window));
        break;
    }
    case 1:
        CheckNamed(GetAncestor(window, in.Flag() ? in.InRange<UINT>(0, GA_ROOTOWNER + 1)
                                                 : in.Integer<UINT>()));
        IsChild(PickWindow(session), window);
        break;
    case 2:
        if (in.Flag()) {
            EnumWindows(in.Flag() ? &EnumeratedWindow : nullptr, 0);
        } else {
            EnumChildWindows(window, in.Flag() ? &EnumeratedWindow : nullptr, 0);
        }
        break;
    case 3:
        CheckNamed(FindWindowExA(window, PickWindow(session),
                                 in.Flag() ? PickClassName(session) : nullptr, TextOrNull(in)));
        CheckNamed(GetDlgItem(window, in.Integer<int>()));
        GetDlgCtrlID(window);
        break;
    case 4: {
        const LPCSTR name = in.Flag() ? MAKEINTATOM(in.Integer<WORD>()) : TextOrNull(in);
        switch (in.Choice(4)) {
        case 0:
            SetPropA(window, name, reinterpret_cast<HANDLE>(in.Integer<std::intptr_t>()));
            break;
        case 1:
            GetPropA(window, name);
            break;
        case 2:
            RemovePropA(window, name);
            break;
        default:
            EnumPropsA(window, in.Flag() ? &EnumeratedProperty : nullptr);
            break;
        }
        break;
    }
    case 5: {
        const POINT point{in.Flag() ? in.InRange(-50, 500) : in.Integer<LONG>(),
                          in.Flag() ? in.InRange(-50, 500) : in.Integer<LONG>()};
        CheckNamed(WindowFromPoint(point));
        CheckNamed(ChildWindowFromPointEx(window, point, in.Bits()));
        CheckNamed(RealChildWindowFromPoint(window, point));
        break;
    }
    default:
        IsIconic(window);
        IsZoomed(window);
        break;
    }
}

void MenuAction(Session& session) {
    FuzzInput& in = session.input;
    const HMENU menu = PickMenu(session);
    switch (in.Choice(9)) {
    case 0:
        session.handles.Add(HandleKind::Menu, in.Flag() ? CreateMenu() : CreatePopupMenu());
        break;
    case 1: {
        const UINT flags = in.Flag() ? in.OneOf<UINT>({MF_STRING, MF_POPUP, MF_SEPARATOR,
                                                       MF_GRAYED | MF_CHECKED, MF_HELP})
                                     : in.Bits();
        const UINT_PTR item = (flags & MF_POPUP) != 0 && in.Flag()
                                  ? reinterpret_cast<UINT_PTR>(PickMenu(session))
                                  : static_cast<UINT_PTR>(in.Integer<std::uint64_t>());
        AppendMenuA(menu, flags, item, TextOrNull(in));
        break;
    }
    case 2:
        SetMenu(PickWindow(session), menu);
        break;
    case 3:
        GetMenu(PickWindow(session));
        DrawMenuBar(PickWindow(session));
        break;
    case 4:
        DestroyMenu(menu);
        break;
    case 5:
        IsMenu(menu);
        GetMenuItemCount(menu);
        session.handles.Add(HandleKind::Menu, GetSubMenu(menu, in.Integer<int>()));
        GetMenuItemID(menu, in.Integer<int>());
        break;
    case 6: {
        GuardedBuffer buffer(in);
        const int copied = GetMenuStringA(menu, in.Integer<UINT>(), buffer.bytes.data(),
                                          buffer.capacity, in.Bits());
        buffer.CheckCopied(copied);
        GetMenuState(menu, in.Integer<UINT>(), in.Bits());
        break;
    }
    case 7:
        session.handles.Add(
            HandleKind::Menu,
            LoadMenuA(in.Flag() ? GetModuleHandleA(nullptr) : nullptr, ResourceName(in)));
        break;
    default:
        LoadIconA(in.Flag() ? GetModuleHandleA(nullptr) : nullptr, ResourceName(in));
        LoadCursorA(nullptr, ResourceName(in));
        break;
    }
}

void AcceleratorAction(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(3)) {
    case 0:
        session.handles.Add(HandleKind::Accelerator,
                            LoadAcceleratorsA(GetModuleHandleA(nullptr), ResourceName(in)));
        break;
    case 1: {
        const Message message = PickMessage(session);
        MSG made{PickWindow(session), message.message, message.wParam, message.lParam, 0, {}};
        TranslateAcceleratorA(PickWindow(session),
                              session.handles.Pick<HACCEL>(in, HandleKind::Accelerator),
                              in.Flag() ? nullptr : &made);
        break;
    }
    default:
        DestroyAcceleratorTable(session.handles.Pick<HACCEL>(in, HandleKind::Accelerator));
        break;
    }
}

void MessageBoxAction(Session& session) {
    FuzzInput& in = session.input;
    MessageBoxA(PickWindow(session), TextOrNull(in), TextOrNull(in), in.Bits());
}

// Pointer events anywhere, with any modifiers and times, and the calls that read or change the
// pointer's state around them.
void PointerEventAction(Session& session, HWND window) {
    FuzzInput& in = session.input;
    const POINT client{in.Integer<LONG>(), in.Integer<LONG>()};
    const UINT modifiers = in.Bits();
    const auto button = in.OneOf<win32test::MouseButton>({win32test::MouseButton::Left,
                                                          win32test::MouseButton::Right,
                                                          win32test::MouseButton::Middle});
    switch (in.Choice(8)) {
    case 0:
        win32test::InjectPointerMove(window, client, modifiers);
        break;
    case 1:
        win32test::InjectPointerButton(window, client, button, in.Flag(), modifiers,
                                       in.Integer<DWORD>());
        break;
    case 2:
        win32test::InjectPointerWheel(window, client, in.Integer<int>(), modifiers, in.Flag());
        break;
    case 3:
        win32test::InjectPointerLeave(window);
        break;
    case 4:
        in.Flag() ? static_cast<void>(SetCapture(PickWindow(session)))
                  : static_cast<void>(ReleaseCapture());
        break;
    case 5: {
        TRACKMOUSEEVENT track{in.Flag() ? in.Integer<DWORD>() : DWORD{sizeof(TRACKMOUSEEVENT)},
                              in.Bits(), PickWindow(session), in.Integer<DWORD>()};
        TrackMouseEvent(&track);
        break;
    }
    case 6:
        SetCursor(in.Flag() ? LoadCursorA(nullptr, MAKEINTRESOURCEA(in.InRange(32512, 32651)))
                            : reinterpret_cast<HCURSOR>(in.Integer<std::intptr_t>()));
        ShowCursor(in.Flag());
        break;
    default:
        SetDoubleClickTime(in.Integer<UINT>());
        GetKeyState(in.Integer<int>());
        GetAsyncKeyState(in.Integer<int>());
        break;
    }
}

void NativeEventAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    switch (in.Choice(5)) {
    case 0:
        win32test::InjectClose(window);
        break;
    case 1:
        win32test::InjectMenuCommand(window, in.Integer<WORD>());
        break;
    case 2:
        win32test::InjectKey(window, in.Integer<UINT>(), in.Flag());
        break;
    case 3:
        if (in.Flag()) {
            win32test::InjectKeyDown(window, in.Integer<UINT>(), in.Flag(), in.Flag());
        } else {
            win32test::InjectKeyUp(window, in.Integer<UINT>(), in.Flag(), in.Flag());
        }
        break;
    default:
        PointerEventAction(session, window);
        break;
    }
}

using Action = void (*)(Session&);
const std::array<Action, 23> actions{&RegisterClassAction, &UnregisterClassAction,
                                     &ClassInfoAction,     &CreateWindowAction,
                                     &CreateWindowAction,  &DestroyWindowAction,
                                     &ShowWindowAction,    &PositionAction,
                                     &GeometryAction,      &ParentAction,
                                     &TextAction,          &WindowDataAction,
                                     &SendAction,          &PostAction,
                                     &ReceiveAction,       &PaintingAction,
                                     &InputStateAction,    &MenuAction,
                                     &AcceleratorAction,   &NativeEventAction,
                                     &UpdateRegionAction,  &TreeAction,
                                     &TimerAction};

// A window outlives neither its parent nor its owner: whatever GetParent names is alive.
void CheckFamilies(const Session& session) {
    for (void* handle : session.handles.OfKind(HandleKind::Window)) {
        const auto window = static_cast<HWND>(handle);
        if (IsWindow(window)) {
            const HWND parent = GetParent(window);
            FUZZ_CHECK(parent == nullptr || IsWindow(parent));
        }
    }
}

void RunAction(Session& session) {
    if (session.actionsLeft <= 0 || session.input.Exhausted()) {
        return;
    }
    --session.actionsLeft;
    ++session.nesting;
    const int choice = session.input.Choice(static_cast<int>(actions.size()) + 1);
    if (choice == static_cast<int>(actions.size())) {
        MessageBoxAction(session);
    } else {
        actions[static_cast<std::size_t>(choice)](session);
    }
    --session.nesting;
}

// Sometimes acts before answering, sometimes answers with any value instead of the default
// procedure. WM_PAINT is always painted, by the default or by a paint session of its own, which
// validates, so no loop spins on it; WM_GETTEXT always reaches the default, whose answer the
// callers' checks trust.
LRESULT CALLBACK FuzzedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Session* session = current;
    if (session == nullptr || session->nesting >= maxNesting) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    FuzzInput& in = session->input;
    switch (in.Choice(4)) {
    case 1:
        RunAction(*session);
        break;
    case 3:
        if (message == WM_PAINT) {
            PaintSession(*session, window);
            return 0;
        }
        break;
    case 2:
        if (message != WM_PAINT && message != WM_GETTEXT) {
            return static_cast<LRESULT>(in.Integer<std::int64_t>());
        }
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void CALLBACK FuzzedTimerProcedure(HWND, UINT, UINT_PTR, DWORD) {
    Session* session = current;
    if (session != nullptr && session->nesting < maxNesting) {
        RunAction(*session);
    }
}

// An open box may see calls of its own before it is answered.
bool AnswerBox(const win32test::MessageBoxRecord&) {
    Session* session = current;
    if (session == nullptr || session->nesting >= maxNesting || session->input.Flag() == false) {
        return true;
    }
    RunAction(*session);
    return session->input.Exhausted() || session->input.Flag();
}

// Destroying every window the input made must leave none: no orphan that DestroyWindow missed.
void DestroyEverything(const Session& session) {
    for (void* window : session.handles.OfKind(HandleKind::Window)) {
        DestroyWindow(static_cast<HWND>(window));
    }
    FUZZ_CHECK(win32test::LiveWindowCount() == 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    win32test::ResetPlatform();
    win32test::SetMessageBoxHook(&AnswerBox);
    fuzzedClock = 0;
    win32test::SetMillisecondClock([] { return fuzzedClock; });
    FuzzInput input(data, size);
    Session session(input);
    RegisterClasses(session);
    current = &session;
    while (!input.Exhausted() && session.actionsLeft > 0) {
        RunAction(session);
        CheckFamilies(session);
    }
    current = nullptr;
    DestroyEverything(session);
    win32test::ResetPlatform();
    FUZZ_CHECK(win32test::LiveWindowCount() == 0);
    FUZZ_CHECK(win32test::LiveMenuCount() == 0);
    return 0;
}
