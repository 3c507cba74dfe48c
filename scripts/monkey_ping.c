/* Asks a window whether the program behind it still answers: sends it _NET_WM_PING and waits for
 * the echo a live Qt program sends back to the root window.
 *   monkey_ping <window id> [seconds, default 5]    exit 0: answered; 1: no answer; 2: bad use. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const Window window = (Window)strtoul(argv[1], NULL, 0);
  const double limit = argc > 2 ? atof(argv[2]) : 5.0;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) return 2;
  const Window root = DefaultRootWindow(display);
  /* Qt sends the echo to the root window for StructureNotify and SubstructureRedirect listeners. */
  XSelectInput(display, root, StructureNotifyMask);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  const long stamp = (long)(now() * 1000) & 0x7fffffff;

  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)ping;
  e.xclient.data.l[1] = stamp;
  e.xclient.data.l[2] = (long)window;
  XSendEvent(display, window, False, NoEventMask, &e);
  XFlush(display);

  const double end = now() + limit;
  while (now() < end) {
    while (XPending(display) > 0) {
      XEvent reply;
      XNextEvent(display, &reply);
      if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
          (Atom)reply.xclient.data.l[0] == ping && reply.xclient.data.l[1] == stamp) {
        XCloseDisplay(display);
        return 0;
      }
    }
    struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, 50);
  }
  XCloseDisplay(display);
  return 1;
}
