/*
 * Opens its own short-lived X connection to send one close message to a window.
 */
#include "support/X11Close.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace testing_support {

bool RequestWindowClose(const std::string& windowId) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  // Base 0 accepts both decimal and 0x-prefixed hexadecimal ids.
  Window window = std::strtoul(windowId.c_str(), nullptr, 0);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(display, window, False, NoEventMask, &e);
  XFlush(display);
  XCloseDisplay(display);
  // Nonzero means the event was sent, not that the window has closed.
  return sent != 0;
}

}  // namespace testing_support
