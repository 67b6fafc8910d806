// Starts a program on the X display and measures it from outside, as the display server sees
// it: the time from starting it to the first frame it shows, the frames it then presents each
// second, the processor time the X server spends meanwhile, and the program's resident memory.
//
//   tessivane-desktop-probe --title TITLE --client WIDTHxHEIGHT --mark X,Y [--white X,Y]
//                           [--server-pid PID] [--settle SECONDS] [--measure SECONDS]
//                           -- PROGRAM [ARGUMENTS...]
//
// The first frame is the first drawing into the top-level window titled TITLE after which the
// client-area pixel at the mark is black and the one at --white (0,0 unless given) is white,
// so that neither an empty window nor one painted from a blank canvas counts; the client area
// is the bottom-left WIDTH x HEIGHT of the window. After the first frame the probe waits SETTLE
// seconds and then measures for MEASURE seconds, in tenths of a second; a tenth with at least one
// frame counts as moving. Drawings into the window less than 4 ms apart count as one frame. It
// prints one "name value" line per figure and ends the program with SIGTERM.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xrandr.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    std::string title;
    int clientWidth = 0;
    int clientHeight = 0;
    int markX = 0;
    int markY = 0;
    int whiteX = 0;
    int whiteY = 0;
    pid_t serverPid = 0;
    double settleSeconds = 2.0;
    double measureSeconds = 10.0;
    std::vector<char*> program;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "tessivane-desktop-probe: %s\n", message.c_str());
    std::exit(2);
}

bool ParsePair(const char* text, char separator, int& first, int& second) {
    char* end = nullptr;
    first = static_cast<int>(std::strtol(text, &end, 10));
    if (end == text || *end != separator) {
        return false;
    }
    const char* rest = end + 1;
    second = static_cast<int>(std::strtol(rest, &end, 10));
    return end != rest && *end == '\0';
}

double ParseSeconds(const char* text) {
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (end == text || *end != '\0' || seconds < 0 || seconds > 3600) {
        Fail(std::string("not a number of seconds: ") + text);
    }
    return seconds;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) {
            Fail("option " + std::string(option) + " needs a value");
        }
        const char* value = argv[++i];
        if (option == "--title") {
            options.title = value;
        } else if (option == "--client") {
            if (!ParsePair(value, 'x', options.clientWidth, options.clientHeight)) {
                Fail("--client wants WIDTHxHEIGHT");
            }
        } else if (option == "--mark") {
            if (!ParsePair(value, ',', options.markX, options.markY)) {
                Fail("--mark wants X,Y");
            }
        } else if (option == "--white") {
            if (!ParsePair(value, ',', options.whiteX, options.whiteY)) {
                Fail("--white wants X,Y");
            }
        } else if (option == "--server-pid") {
            options.serverPid = static_cast<pid_t>(std::strtol(value, nullptr, 10));
        } else if (option == "--settle") {
            options.settleSeconds = ParseSeconds(value);
        } else if (option == "--measure") {
            options.measureSeconds = ParseSeconds(value);
        } else {
            Fail("unknown option " + std::string(option));
        }
    }
    for (; i < argc; ++i) {
        options.program.push_back(argv[i]);
    }
    if (options.title.empty() || options.clientWidth <= 0 || options.clientHeight <= 0 ||
        options.program.empty()) {
        Fail("usage: tessivane-desktop-probe --title TITLE --client WxH --mark X,Y [--white X,Y] "
             "[--server-pid PID] [--settle S] [--measure S] -- PROGRAM [ARGUMENTS...]");
    }
    options.program.push_back(nullptr);
    return options;
}

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User and system time of a process in seconds, from /proc; 0 when it cannot be read.
double ProcessorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(stat, line)) {
        return 0;
    }
    // The command name may hold spaces; the fields after it are counted from its ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::strtod(field.c_str(), nullptr);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory in kilobytes, from /proc; 0 when it cannot be read.
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

int IgnoreErrors(Display*, XErrorEvent*) {
    // Windows that the program destroys while they are being looked at.
    return 0;
}

class Probe {
public:
    explicit Probe(const Options& given) : options(given) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            Fail("cannot open the X display");
        }
        XSetErrorHandler(&IgnoreErrors);
        int errorBase = 0;
        if (!XDamageQueryExtension(display, &damageEventBase, &errorBase)) {
            Fail("the X server has no DAMAGE extension");
        }
        root = XDefaultRootWindow(display);
        netWmName = XInternAtom(display, "_NET_WM_NAME", False);
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }

    ~Probe() { XCloseDisplay(display); }

    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    int Run() {
        const double started = Now();
        program = fork();
        if (program < 0) {
            Fail("cannot start the program");
        }
        if (program == 0) {
            execvp(options.program[0], options.program.data());
            std::fprintf(stderr, "tessivane-desktop-probe: cannot run %s\n", options.program[0]);
            _exit(127);
        }

        constexpr double firstFrameTimeout = 30.0;
        while (!firstFrameAt) {
            if (!Wait(started + firstFrameTimeout)) {
                Stop();
                Fail("no first frame within 30 s");
            }
        }
        std::printf("first_frame_ms %.1f\n", (*firstFrameAt - started) * 1000);

        const double measureFrom = *firstFrameAt + options.settleSeconds;
        while (Now() < measureFrom) {
            Wait(measureFrom);
        }
        Measure(measureFrom);
        std::printf("resident_kb %ld\n", ResidentKilobytes(program));
        std::printf("display_refresh_hz %d\n", RefreshRate());
        Stop();
        std::fflush(stdout);
        return 0;
    }

private:
    // Handles X events until `deadline`; false when the program ended or the deadline passed
    // before an event came.
    bool Wait(double deadline) {
        while (XPending(display) == 0) {
            if (waitpid(program, nullptr, WNOHANG) == program) {
                program = 0;
                Fail("the program ended early");
            }
            const double left = deadline - Now();
            if (left <= 0) {
                return false;
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(std::min(left, 0.05) * 1000) + 1);
        }
        XEvent event;
        XNextEvent(display, &event);
        Handle(event);
        return true;
    }

    void Handle(const XEvent& event) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watched from birth, so that no drawing before the title is known is missed.
            const Window created = event.xcreatewindow.window;
            XSelectInput(display, created, StructureNotifyMask);
            damages[created] = XDamageCreate(display, created, XDamageReportNonEmpty);
        } else if (event.type == damageEventBase + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, damage.damage, None, None);
            OnDrawn(damage.drawable);
        }
    }

    void OnDrawn(Window window) {
        if (!target && TitleOf(window) == options.title) {
            target = window;
        }
        if (!target || window != *target) {
            return;
        }
        // One frame may reach the server as several requests; drawings closer together than
        // a quarter of a 60 Hz refresh are one frame.
        constexpr double sameFrame = 0.004;
        const double now = Now();
        if (now - lastFrameAt >= sameFrame) {
            ++frames;
        }
        lastFrameAt = now;
        if (!firstFrameAt && ShowsTheFrame()) {
            firstFrameAt = now;
        }
    }

    std::string TitleOf(Window window) {
        for (const Atom property : {netWmName, static_cast<Atom>(XA_WM_NAME)}) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType,
                                   &type, &format, &count, &after, &data) == Success &&
                data != nullptr) {
                std::string title(reinterpret_cast<char*>(data), count);
                XFree(data);
                if (!title.empty()) {
                    return title;
                }
            }
        }
        return {};
    }

    bool ShowsTheFrame() {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, *target, &attributes) == 0 ||
            attributes.map_state != IsViewable || attributes.width < options.clientWidth ||
            attributes.height < options.clientHeight) {
            return false;
        }
        const int clientTop = attributes.height - options.clientHeight;
        const auto pixelAt = [&](int x, int y) -> std::optional<unsigned long> {
            XImage* image = XGetImage(display, *target, x, clientTop + y, 1, 1, AllPlanes, ZPixmap);
            if (image == nullptr) {
                return std::nullopt;
            }
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            return pixel;
        };
        return pixelAt(options.markX, options.markY) == 0ul &&
               pixelAt(options.whiteX, options.whiteY) == 0xFFFFFFul;
    }

    // Frames and processor time in tenths of a second from `from` for the measuring time.
    void Measure(double from) {
        constexpr double tenth = 0.1;
        const auto tenths = static_cast<int>(options.measureSeconds / tenth);
        int movingTenths = 0;
        int framesWhileMoving = 0;
        double serverWhileMoving = 0;
        double programWhileMoving = 0;
        int totalFrames = 0;
        const double serverBefore = ProcessorSeconds(options.serverPid);
        const double programBefore = ProcessorSeconds(program);
        for (int index = 0; index < tenths; ++index) {
            const double serverAtStart = ProcessorSeconds(options.serverPid);
            const double programAtStart = ProcessorSeconds(program);
            const int framesAtStart = frames;
            const double end = from + (index + 1) * tenth;
            while (Now() < end) {
                Wait(end);
            }
            const int framesInTenth = frames - framesAtStart;
            totalFrames += framesInTenth;
            if (framesInTenth > 0) {
                ++movingTenths;
                framesWhileMoving += framesInTenth;
                serverWhileMoving += ProcessorSeconds(options.serverPid) - serverAtStart;
                programWhileMoving += ProcessorSeconds(program) - programAtStart;
            }
        }
        const double measured = tenths * tenth;
        const double moving = movingTenths * tenth;
        std::printf("measured_s %.1f\n", measured);
        std::printf("moving_s %.1f\n", moving);
        std::printf("frames_per_s %.1f\n", totalFrames / measured);
        std::printf("frames_per_s_moving %.1f\n", moving > 0 ? framesWhileMoving / moving : 0.0);
        std::printf("server_cpu_percent %.1f\n",
                    (ProcessorSeconds(options.serverPid) - serverBefore) / measured * 100);
        std::printf("server_cpu_percent_moving %.1f\n",
                    moving > 0 ? serverWhileMoving / moving * 100 : 0.0);
        std::printf("program_cpu_percent %.1f\n",
                    (ProcessorSeconds(program) - programBefore) / measured * 100);
        std::printf("program_cpu_percent_moving %.1f\n",
                    moving > 0 ? programWhileMoving / moving * 100 : 0.0);
    }

    // The refresh rate the X server announces for its screen; 0 when it announces none.
    int RefreshRate() {
        XRRScreenConfiguration* configuration = XRRGetScreenInfo(display, root);
        if (configuration == nullptr) {
            return 0;
        }
        const short rate = XRRConfigCurrentRate(configuration);
        XRRFreeScreenConfigInfo(configuration);
        return rate;
    }

    void Stop() {
        if (program <= 0) {
            return;
        }
        kill(program, SIGTERM);
        for (int tries = 0; tries < 50; ++tries) {
            if (waitpid(program, nullptr, WNOHANG) == program) {
                program = 0;
                return;
            }
            usleep(100000);
        }
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        program = 0;
    }

    const Options& options;
    Display* display = nullptr;
    Window root = 0;
    Atom netWmName = None;
    int damageEventBase = 0;
    pid_t program = 0;
    std::map<Window, Damage> damages;
    std::optional<Window> target;
    std::optional<double> firstFrameAt;
    double lastFrameAt = 0;
    int frames = 0;
};

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    Probe probe(options);
    return probe.Run();
}
