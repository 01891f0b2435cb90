// Starts a program on the X display and reports how long it took until its first window was
// painted in full, as the X server's DAMAGE extension reports the drawing, and its peak memory a
// moment later (300 ms, or as --settle asks, so that work the program does later counts too).
// Prints "<milliseconds> <peak kB>" and ends the program. An X error over one of
// the program's windows (an input-only window takes no damage record) leaves that window out,
// and the program is ended on every way out: a failure, the display lost, or a signal.
// Usage: firstpaint [--settle=<ms>] <program> [arguments]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long the program may take before the measurement gives up.
constexpr auto kMostWait = std::chrono::seconds(30);
// How long the program is given to end when asked.
constexpr auto kMostEnd = std::chrono::seconds(2);
// How long after the paint the peak memory is read, so that it includes what follows the paint.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr std::string_view kSettleOption = "--settle=";

// What the server has reported drawn into one top-level window so far.
struct Drawn {
    Damage damage = 0;
    Region region = XCreateRegion();
    bool mapped = false;
    int width = 0;
    int height = 0;
};

long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool Covered(const Drawn& drawn) {
    return drawn.mapped && drawn.width > 1 && drawn.height > 1 &&
           XRectInRegion(drawn.region, 0, 0, static_cast<unsigned>(drawn.width),
                         static_cast<unsigned>(drawn.height)) == RectangleIn;
}

// The program started, ended on every way out.
volatile pid_t started = 0;

void EndStarted() {
    if (started > 0) {
        kill(started, SIGKILL);
        waitpid(started, nullptr, 0);
        started = 0;
    }
}

// Requests about windows the program owns fail when it has just destroyed one, or when one
// cannot take a damage record: such a window is not measured.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

int DisplayLost(Display*) {
    std::fprintf(stderr, "firstpaint: the X display was lost\n");
    EndStarted();
    std::_Exit(1);
}

void EndOnSignal(int signal) {
    if (started > 0)
        kill(started, SIGKILL);
    std::_Exit(128 + signal);
}

} // namespace

int main(int argc, char** argv) {
    auto settle = std::chrono::milliseconds(kSettle);
    if (argc > 1 && std::string_view(argv[1]).starts_with(kSettleOption)) {
        settle = std::chrono::milliseconds(std::atol(argv[1] + kSettleOption.size()));
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--settle=<ms>] <program> [arguments]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: no X display with the DAMAGE extension\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    XSetIOErrorHandler(DisplayLost);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, EndOnSignal);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point begin = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "%s: cannot start %s\n", argv[0], argv[1]);
        return 1;
    }
    started = pid;
    std::map<Window, Drawn> windows;
    bool painted = false;
    Clock::time_point paintedAt;
    while (!painted && Clock::now() - begin < kMostWait) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                started = 0;
                std::fprintf(stderr, "%s: %s ended before it painted\n", argv[0], argv[1]);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XWindowAttributes attributes;
            // An input-only window draws nothing, and the server refuses it a damage record.
            if (!XGetWindowAttributes(display, event.xcreatewindow.window, &attributes) ||
                attributes.c_class == InputOnly)
                continue;
            Drawn& drawn = windows[event.xcreatewindow.window];
            drawn.damage =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            drawn.width = event.xcreatewindow.width;
            drawn.height = event.xcreatewindow.height;
        } else if (event.type == ConfigureNotify && windows.count(event.xconfigure.window)) {
            Drawn& drawn = windows[event.xconfigure.window];
            drawn.width = event.xconfigure.width;
            drawn.height = event.xconfigure.height;
        } else if (event.type == MapNotify && windows.count(event.xmap.window)) {
            Drawn& drawn = windows[event.xmap.window];
            drawn.mapped = true;
            if (Covered(drawn)) {
                painted = true;
                paintedAt = Clock::now();
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            auto found = windows.find(notify.drawable);
            if (found == windows.end())
                continue;
            XRectangle area = notify.area;
            XUnionRectWithRegion(&area, found->second.region, found->second.region);
            if (Covered(found->second)) {
                painted = true;
                paintedAt = Clock::now();
            }
        }
    }
    if (!painted) {
        std::fprintf(stderr, "%s: %s painted no window in full\n", argv[0], argv[1]);
        EndStarted();
        return 1;
    }
    std::this_thread::sleep_for(settle);
    const long peak = PeakKilobytes(pid);
    kill(pid, SIGTERM);
    // A program that does not end when asked is ended all the same.
    const Clock::time_point asked = Clock::now();
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() - asked > kMostEnd) {
            EndStarted();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    started = 0;
    const auto ms = std::chrono::duration<double, std::milli>(paintedAt - begin).count();
    std::printf("%.1f %ld\n", ms, peak);
    return 0;
}
