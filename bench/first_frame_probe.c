/* Time from exec to the first paint of the show window, seen from outside:
 * the X server's root is white (Xvfb -wr); the probe starts the program and
 * polls three pixels of the screen every half millisecond until one turns
 * black, which happens when the window paints its black sky.
 *
 *   cc -O2 -o probe bench/first_frame_probe.c -lX11
 *   DISPLAY=:76 ./probe ./velmora /s        (prints milliseconds)
 */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Display* d = XOpenDisplay(NULL);
    if (!d)
        return 2;
    Window root = DefaultRootWindow(d);
    const int w = DisplayWidth(d, DefaultScreen(d));
    const int h = DisplayHeight(d, DefaultScreen(d));
    const int xs[3] = {w / 2, w / 4, 3 * w / 4};
    const int ys[3] = {h / 2, h / 3, 2 * h / 3};
    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double found = -1;
    while (now_ms() - t0 < 10000 && found < 0) {
        for (int i = 0; i < 3 && found < 0; ++i) {
            XImage* img = XGetImage(d, root, xs[i], ys[i], 1, 1, AllPlanes, ZPixmap);
            if (img) {
                if ((XGetPixel(img, 0, 0) & 0xFFFFFF) == 0)
                    found = now_ms() - t0;
                XDestroyImage(img);
            }
        }
        if (found < 0)
            usleep(500);
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (found < 0) {
        fprintf(stderr, "no paint seen\n");
        return 1;
    }
    printf("%.1f\n", found);
    return 0;
}
