// What the window scripts ask of the X server that xdotool cannot do. Built by the script that
// needs it, against the X library that the game's own libraries bring.
//
//   window_tool close WINDOW      asks the window to close, as a window manager's close button does
//   window_tool look WINDOW X Y   prints how many of its pixels are lit and a hash of them, both of
//                                 every other pixel, and the colour at a point given in fractions
//                                 of the window's size
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/// A pixel darker than this in each of its channels counts as unlit.
constexpr unsigned long kUnlit = 16;
/// Every so many pixels across and down are looked at.
constexpr int kSampleStep = 2;

bool failed = false;

int NoteFailure(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

int Close(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return failed ? 1 : 0;
}

int Look(Display* display, Window window, double across, double down) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    std::fprintf(stderr, "the window is not shown\n");
    return 1;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  XSync(display, False);
  if (image == nullptr || failed) {
    std::fprintf(stderr, "the window cannot be read\n");
    return 1;
  }
  const auto channels = [](unsigned long pixel, unsigned long* red, unsigned long* green,
                           unsigned long* blue) {
    *red = (pixel >> 16) & 0xff;
    *green = (pixel >> 8) & 0xff;
    *blue = pixel & 0xff;
  };
  long lit = 0;
  std::uint64_t hash = 1469598103934665603u;
  for (int y = 0; y < attributes.height; y += kSampleStep) {
    for (int x = 0; x < attributes.width; x += kSampleStep) {
      const unsigned long pixel = XGetPixel(image, x, y);
      unsigned long red = 0, green = 0, blue = 0;
      channels(pixel, &red, &green, &blue);
      if (red > kUnlit || green > kUnlit || blue > kUnlit) ++lit;
      hash = (hash ^ pixel) * 1099511628211u;
    }
  }
  unsigned long red = 0, green = 0, blue = 0;
  channels(XGetPixel(image, static_cast<int>(across * (attributes.width - 1)),
                     static_cast<int>(down * (attributes.height - 1))),
           &red, &green, &blue);
  std::printf("%ld %016llx %lu %lu %lu\n", lit, static_cast<unsigned long long>(hash), red, green,
              blue);
  XDestroyImage(image);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command != "close" && !(command == "look" && argc == 5)) {
    std::fprintf(stderr, "usage: window_tool close WINDOW | look WINDOW X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(NoteFailure);
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const int status = command == "close"
                         ? Close(display, window)
                         : Look(display, window, std::atof(argv[3]), std::atof(argv[4]));
  XCloseDisplay(display);
  return status;
}
