/* Starts a program and prints how long it took, from exec to the first pixels drawn into one of
 * its windows, as the X server's DAMAGE extension reports them; then its peak and settled memory.
 *
 *   first_pixels SETTLE_MS COMMAND [ARGS...]
 *
 * Prints "first_ms hwm_kb rss_kb" on standard output. The program is stopped SETTLE_MS after its
 * first pixels (with SIGTERM, then SIGKILL). Windows mapped before the start are not watched. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long status_kb(pid_t pid, const char* field) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f) return kb;
    size_t n = strlen(field);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, n) == 0 && line[n] == ':') kb = atol(line + n + 1);
    fclose(f);
    return kb;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: first_pixels SETTLE_MS COMMAND [ARGS...]\n");
        return 2;
    }
    int settle = atoi(argv[1]);
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "first_pixels: no X display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
        fprintf(stderr, "first_pixels: the X server has no DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        perror("first_pixels: exec");
        _exit(127);
    }
    double first = -1;
    while (first < 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) {
            XDamageCreate(d, e.xmap.window, XDamageReportNonEmpty);
            XSync(d, False);
        } else if (e.type == damageEvent + XDamageNotify) {
            first = now_ms() - start;
        }
    }
    usleep((useconds_t)settle * 1000);
    long hwm = status_kb(pid, "VmHWM"), rss = status_kb(pid, "VmRSS");
    kill(pid, SIGTERM);
    for (int i = 0; i < 100 && waitpid(pid, NULL, WNOHANG) == 0; ++i) usleep(20000);
    if (waitpid(pid, NULL, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, NULL, 0);
    }
    printf("%.1f %ld %ld\n", first, hwm, rss);
    XCloseDisplay(d);
    return 0;
}
