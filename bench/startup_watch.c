/* Start-up watcher for bench/startup.sh: runs one program on the X display
 * in $DISPLAY and reports how long it takes from exec to its window coming
 * up, and how much memory it holds at that moment.
 *
 *   startup_watch TITLE TIMEOUT_MS PROGRAM [ARGS...]
 *
 * TITLE is the window's exact title ("" takes the first top-level window
 * mapped). The watcher listens on the root window for top-level windows being
 * mapped, so it sees the map itself rather than polling for it, then polls
 * the window's pixels until they first change: that is the first frame the
 * program drew into it. At each of the two moments it reads the program's
 * VmRSS. Output, one line:
 *
 *   map_ms=... map_rss_kib=... paint_ms=... paint_rss_kib=... paint_cpu_ms=...
 *
 * paint_cpu_ms is the CPU time the program had used when its first frame
 * was seen (in steps of the kernel's clock tick).
 *
 * The program is killed afterwards. Exit status 1 on timeout.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static long rssKib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmRSS:", 6) == 0) {
            kib = strtol(line + 6, NULL, 10);
            break;
        }
    }
    fclose(f);
    return kib;
}

/* CPU time (user + system) the program has used so far, in ms: unlike the
 * wall-clock times it hardly depends on what else the machine is doing. */
static double cpuMs(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    char buf[1024];
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    /* The fields after the command name, which may hold blanks. */
    const char *p = strrchr(buf, ')');
    unsigned long utime = 0, stime = 0;
    if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

static int ignoreErrors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0;
}

static int titleMatches(Display *d, Window w, const char *title)
{
    if (!*title)
        return 1;
    int match = 0;
    XTextProperty prop;
    if (XGetWMName(d, w, &prop) && prop.value) {
        match = strcmp((const char *)prop.value, title) == 0;
        XFree(prop.value);
    }
    if (!match) {
        /* UTF-8 titles live in _NET_WM_NAME. */
        Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
        Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char *data = NULL;
        if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success
            && data) {
            match = strcmp((const char *)data, title) == 0;
            XFree(data);
        }
    }
    return match;
}

/* A sparse fingerprint of the window's pixels (0 when it cannot be read). */
static unsigned long long fingerprint(Display *d, Window w, int width, int height)
{
    XImage *img = XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!img)
        return 0;
    unsigned long long h = 1469598103934665603ULL;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
            h = (h ^ XGetPixel(img, x, y)) * 1099511628211ULL;
    XDestroyImage(img);
    return h | 1;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s TITLE TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const double timeout = atof(argv[2]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "startup_watch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double start = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double mapMs = -1, paintMs = -1;
    long mapRss = -1, paintRss = -1;
    double paintCpu = -1;
    Window target = 0;
    int width = 0, height = 0;
    unsigned long long first = 0;
    int status = 1;
    while (nowMs() - start < timeout) {
        if (!target) {
            struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
            if (!XPending(d))
                poll(&p, 1, 20);
            while (XPending(d) && !target) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type != MapNotify || e.xmap.override_redirect)
                    continue;
                const double at = nowMs();
                if (!titleMatches(d, e.xmap.window, title))
                    continue;
                mapMs = at - start;
                mapRss = rssKib(pid);
                target = e.xmap.window;
                XWindowAttributes a;
                if (XGetWindowAttributes(d, target, &a)) {
                    width = a.width;
                    height = a.height;
                }
                first = fingerprint(d, target, width, height);
            }
        } else {
            usleep(2000);
            const unsigned long long now = fingerprint(d, target, width, height);
            if (now && now != first) {
                paintMs = nowMs() - start;
                paintRss = rssKib(pid);
                paintCpu = cpuMs(pid);
                status = 0;
                break;
            }
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            pid = 0;
            break;
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    printf("map_ms=%.1f map_rss_kib=%ld paint_ms=%.1f paint_rss_kib=%ld paint_cpu_ms=%.0f\n", mapMs, mapRss, paintMs,
           paintRss, paintCpu);
    XCloseDisplay(d);
    return status;
}
