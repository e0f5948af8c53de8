#include "openxr/screen.h"

#include <SDL.h>

#include <thread>

#include "support/pictures.h"

// Last, because its macros take over such names as None.
#include <X11/Xutil.h>

namespace test {
namespace {

using namespace std::chrono_literals;

engine::Color ReadWindow(float u, float v) {
  SDL_Rect area;
  SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &area.x, &area.y);
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &area.w, &area.h);

  Display* display = XOpenDisplay(nullptr);
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x + static_cast<int>(u * area.w),
                            area.y + static_cast<int>(v * area.h), 1, 1, AllPlanes, ZPixmap);
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  XCloseDisplay(display);
  return {(pixel >> 16 & 0xff) / 255.0f, (pixel >> 8 & 0xff) / 255.0f, (pixel & 0xff) / 255.0f};
}

}  // namespace

testing::AssertionResult WindowComesToShow(float u, float v, engine::Color wanted) {
  // The display server takes its time over a swap.
  for (int tries = 0; tries < 500 && !LooksLike(ReadWindow(u, v), wanted); ++tries)
    std::this_thread::sleep_for(20ms);
  return LooksLike(ReadWindow(u, v), wanted);
}

}  // namespace test
