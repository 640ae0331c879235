// A few lines of Xlib for the smoke tests and the start-up measurement.
//   xwindow_tool run TIMEOUT_MS PROGRAM [ARGS...]
//       starts PROGRAM, waits until it maps a window whose title starts with
//       "Vantrell presents", prints "mapped_ms=N", asks the window to close as a
//       window manager would (WM_DELETE_WINDOW), waits for the program to end and
//       prints "exit=N asked_to_exit_ms=N unmapped_to_exit_ms=N peak_rss_kb=N" (the
//       times from the close request and from the window leaving the screen to the
//       process ending). Exits 1 when no window appears in time or the program does not
//       end within 10 s.
//   xwindow_tool close TITLE_PREFIX
//       asks every top-level window whose title starts with TITLE_PREFIX to close.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string WindowTitle(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int CloseAll(Display* display, const std::string& prefix) {
    Window root, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    int closed = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; i < count; ++i) {
        if (StartsWith(WindowTitle(display, children[i]), prefix)) {
            AskToClose(display, children[i]);
            ++closed;
        }
    }
    if (children)
        XFree(children);
    return closed;
}

int Run(Display* display, int timeoutMs, char** argv) {
    const std::string prefix = "Vantrell presents";
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    Window mapped = 0;
    while (mapped == 0) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        if (elapsed > timeoutMs)
            break;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify &&
                StartsWith(WindowTitle(display, event.xmap.window), prefix)) {
                mapped = event.xmap.window;
                const auto ms = std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                std::printf("mapped_ms=%.1f\n", ms);
                break;
            }
        }
        if (mapped == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (mapped == 0) {
        std::printf("no window within %d ms\n", timeoutMs);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AskToClose(display, mapped);
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const Clock::time_point asked = Clock::now();
    // The time from the window leaving the screen to the process ending is what a player
    // sees as a program that has not quite gone; a window destroyed only by the exit
    // itself counts as 0.
    Clock::time_point unmapped{};
    int status = 0;
    rusage usage{};
    for (int i = 0; i < 2000; ++i) {
        while (unmapped == Clock::time_point{} && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const bool gone =
                (event.type == UnmapNotify && event.xunmap.window == mapped) ||
                (event.type == DestroyNotify && event.xdestroywindow.window == mapped);
            if (gone) {
                unmapped = Clock::now();
            }
        }
        if (wait4(pid, &status, WNOHANG, &usage) == pid) {
            const double lingered = unmapped == Clock::time_point{} ? 0.0 : msSince(unmapped);
            std::printf("exit=%d asked_to_exit_ms=%.1f unmapped_to_exit_ms=%.1f peak_rss_kb=%ld\n",
                        WIFEXITED(status) ? WEXITSTATUS(status) : -1, msSince(asked), lingered,
                        usage.ru_maxrss);
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::printf("program did not end after its window was asked to close\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    if (argc >= 4 && std::strcmp(argv[1], "run") == 0) {
        const int result = Run(display, std::atoi(argv[2]), argv + 3);
        XCloseDisplay(display);
        return result;
    }
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        const int closed = CloseAll(display, argv[2]);
        XCloseDisplay(display);
        return closed > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: xwindow_tool run TIMEOUT_MS PROGRAM [ARGS] | close TITLE\n");
    return 2;
}
