/*
 * Opens a resizable window with an OpenGL ES 3.0 context through SDL. The members are built in the
 * order video system, window, context, Gpu and destroyed in reverse, so the Gpu goes while its
 * context still exists and SDL shuts down last. Drawing goes to framebuffer 0 and appears with
 * Swap.
 */
#include "engine/xr/desktop/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/xr/desktop/no_display_error.h"

namespace engine {
namespace {

constexpr int StartWidth = 1280;
constexpr int StartHeight = 720;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Window::VideoSystem::VideoSystem() {
  // Has SDL use EGL instead of GLX on X11. It is set before the video driver starts.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw NoDisplayError();

  // With no display SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    // The destructor does not run when a constructor throws, so SDL is shut down by hand.
    SDL_Quit();
    throw NoDisplayError();
  }
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

Window::Window(const std::string& title)
    : Handle_(nullptr, SDL_DestroyWindow), Context_(nullptr, SDL_GL_DeleteContext) {
  // SDL reads these attributes when it creates the window and the context, so they come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Handle_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, StartWidth,
                                 StartHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
  if (!Handle_) Fail("the window cannot be opened");
  Context_.reset(SDL_GL_CreateContext(Handle_.get()));
  if (!Context_) Fail("OpenGL ES 3.0 is not available");

  SDL_StopTextInput();  // or an input method would take the keys
  Gpu_ = std::make_unique<Gpu>();
}

Viewport Window::Area() const {
  Viewport area;
  SDL_GL_GetDrawableSize(Handle_.get(), &area.Width, &area.Height);
  return area;
}

void Window::Clear() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Gpu_->Clear(Color::Black);
}

void Window::MarkCenter() {
  const Viewport area = Area();
  const auto fill_square = [&](int32_t half_side, Color color) {
    glScissor(area.Width / 2 - half_side, area.Height / 2 - half_side, 2 * half_side, 2 * half_side);
    Gpu_->Clear(color);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  // The scissor confines each clear to its square. White, 4 pixels wide, goes over black, 6 wide,
  // and leaves a rim of one pixel.
  fill_square(3, Color::Black);
  fill_square(2, Color::White);
  glDisable(GL_SCISSOR_TEST);
}

void Window::Swap() { SDL_GL_SwapWindow(Handle_.get()); }

}  // namespace engine
