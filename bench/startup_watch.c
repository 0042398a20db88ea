/* Start-up watcher for bench/startup.sh: runs one program on the X display
 * in $DISPLAY and reports how long it takes from exec to its window coming
 * up, and how much memory it holds at that moment.
 *
 *   startup_watch [-start X,Y] TITLE TIMEOUT_MS PROGRAM [ARGS...]
 *
 * TITLE is the window's exact title ("" takes the first top-level window
 * mapped). The watcher listens on the root window for top-level windows being
 * mapped, so it sees the map itself rather than polling for it, then polls
 * the window's pixels until they first change: that is the first frame the
 * program drew into it. A program may draw so soon after the map that the
 * watcher's first look already shows its frame: when the pixels then stay
 * as they are for two seconds, that first look is taken for the first
 * frame. At each of the two moments it reads the program's VmRSS. Output,
 * one line:
 *
 *   map_ms=... map_rss_kib=... paint_ms=... paint_rss_kib=... paint_cpu_ms=...
 *
 * paint_cpu_ms is the CPU time the program had used when its first frame
 * was seen (in steps of the kernel's clock tick).
 *
 * With -start, the watcher then leaves the program a second to settle,
 * clicks at X,Y inside that first window (its start button) and waits for
 * the next window with the same title to be mapped and drawn, and adds:
 *
 *   idle_rss_kib=... next_ms=... next_rss_kib=...
 *
 * idle_rss_kib is the memory just before the click, next_ms the time from
 * the click to the next window's first frame, next_rss_kib the memory then.
 *
 * The program is killed afterwards. Exit status 1 on timeout.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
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

/* XTest, for the click; declared here since only its library, not its
 * header, need be installed. */
extern int XTestFakeMotionEvent(Display *, int, int, int, unsigned long);
extern int XTestFakeButtonEvent(Display *, unsigned int, Bool, unsigned long);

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

/* Reads a window's pixels through shared memory where the X server offers
 * it: a look at a new window then takes well under a millisecond instead of
 * several, so that the look itself adds little to the times measured. */
static XImage *shmImage;
static XShmSegmentInfo shmInfo;

static XImage *grab(Display *d, Window w, int width, int height)
{
    if (!XShmQueryExtension(d))
        return XGetImage(d, w, 0, 0, width, height, AllPlanes, ZPixmap);
    if (shmImage && (shmImage->width != width || shmImage->height != height)) {
        XShmDetach(d, &shmInfo);
        XDestroyImage(shmImage);
        shmdt(shmInfo.shmaddr);
        shmImage = NULL;
    }
    if (!shmImage) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a))
            return NULL;
        shmImage = XShmCreateImage(d, a.visual, a.depth, ZPixmap, NULL, &shmInfo, width, height);
        if (!shmImage)
            return NULL;
        shmInfo.shmid = shmget(IPC_PRIVATE, shmImage->bytes_per_line * shmImage->height, IPC_CREAT | 0600);
        shmInfo.shmaddr = shmImage->data = shmat(shmInfo.shmid, NULL, 0);
        shmInfo.readOnly = False;
        XShmAttach(d, &shmInfo);
        XSync(d, False);
        shmctl(shmInfo.shmid, IPC_RMID, NULL);
    }
    return XShmGetImage(d, w, shmImage, 0, 0, AllPlanes) ? shmImage : NULL;
}

/* A sparse fingerprint of the window's pixels (0 when it cannot be read). */
static unsigned long long fingerprint(Display *d, Window w, int width, int height)
{
    XImage *img = grab(d, w, width, height);
    if (!img)
        return 0;
    unsigned long long h = 1469598103934665603ULL;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
            h = (h ^ XGetPixel(img, x, y)) * 1099511628211ULL;
    if (img != shmImage)
        XDestroyImage(img);
    return h | 1;
}

struct Watched {
    Window window;
    int width, height;
    double mapMs, paintMs;
    long mapRss, paintRss;
    double paintCpu;
};

/* How long a window's first look must stay unchanged to count as drawn. */
#define QUIET_MS 2000.0

/* Waits for a top-level window with the title, other than `skip`, to be
 * mapped and then to change its pixels. 0 on success, -1 on timeout or when
 * the program ends. */
static int watchWindow(Display *d, pid_t *pid, const char *title, Window skip, double start, double deadline,
                       struct Watched *out)
{
    unsigned long long first = 0;
    double lookMs = 0, lookCpu = -1;
    long lookRss = -1;
    out->window = 0;
    while (nowMs() < deadline) {
        if (!out->window) {
            struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
            if (!XPending(d))
                poll(&p, 1, 20);
            while (XPending(d) && !out->window) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type != MapNotify || e.xmap.override_redirect || e.xmap.window == skip)
                    continue;
                const double at = nowMs();
                if (!titleMatches(d, e.xmap.window, title))
                    continue;
                out->mapMs = at - start;
                out->mapRss = rssKib(*pid);
                out->window = e.xmap.window;
                XWindowAttributes a;
                if (XGetWindowAttributes(d, out->window, &a)) {
                    out->width = a.width;
                    out->height = a.height;
                }
                first = fingerprint(d, out->window, out->width, out->height);
                lookMs = nowMs() - start;
                lookRss = rssKib(*pid);
                lookCpu = cpuMs(*pid);
            }
        } else {
            usleep(2000);
            const unsigned long long now = fingerprint(d, out->window, out->width, out->height);
            if (now && now != first) {
                out->paintMs = nowMs() - start;
                out->paintRss = rssKib(*pid);
                out->paintCpu = cpuMs(*pid);
                return 0;
            }
            if (first && nowMs() - start - lookMs >= QUIET_MS) {
                out->paintMs = lookMs;
                out->paintRss = lookRss;
                out->paintCpu = lookCpu;
                return 0;
            }
        }
        if (waitpid(*pid, NULL, WNOHANG) == *pid) {
            *pid = 0;
            return -1;
        }
    }
    return -1;
}

static void clickAt(Display *d, Window w, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(d, -1, rootX, rootY, 0);
    XSync(d, False);
    usleep(50000);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XSync(d, False);
}

int main(int argc, char **argv)
{
    int clickX = -1, clickY = -1;
    if (argc > 2 && strcmp(argv[1], "-start") == 0) {
        if (sscanf(argv[2], "%d,%d", &clickX, &clickY) != 2) {
            fprintf(stderr, "startup_watch: -start wants X,Y\n");
            return 2;
        }
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        fprintf(stderr, "usage: %s [-start X,Y] TITLE TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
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
    /* The pointer goes to the far corner, where no window comes up: left over
     * a button (the last run's click), it would light the button up as
     * soon as the program turns its event loop, a change of pixels that
     * is no first frame. */
    XWarpPointer(d, None, root, 0, 0, 0, 0, DisplayWidth(d, DefaultScreen(d)) - 1,
                 DisplayHeight(d, DefaultScreen(d)) - 1);
    XSync(d, False);

    const double start = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    struct Watched first = {0, 0, 0, -1, -1, -1, -1, -1};
    int status = 1;
    if (watchWindow(d, &pid, title, 0, start, start + timeout, &first) == 0)
        status = 0;
    printf("map_ms=%.1f map_rss_kib=%ld paint_ms=%.1f paint_rss_kib=%ld paint_cpu_ms=%.0f", first.mapMs, first.mapRss,
           first.paintMs, first.paintRss, first.paintCpu);
    if (clickX >= 0 && status == 0) {
        usleep(1000000);
        const long idleRss = rssKib(pid);
        const double clicked = nowMs();
        clickAt(d, first.window, clickX, clickY);
        struct Watched next = {0, 0, 0, -1, -1, -1, -1, -1};
        if (watchWindow(d, &pid, title, first.window, clicked, clicked + timeout, &next) != 0)
            status = 1;
        printf(" idle_rss_kib=%ld next_ms=%.1f next_rss_kib=%ld", idleRss, next.paintMs, next.paintRss);
    }
    printf("\n");
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    XCloseDisplay(d);
    return status;
}
