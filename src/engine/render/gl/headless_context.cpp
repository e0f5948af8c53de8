/*
 * Opens an OpenGL ES 3 context with no window or surface, and gives its GL calls a Gpu that is
 * made on the first Use.
 */
#include "engine/render/headless_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/render/gpu.h"

namespace engine {

HeadlessContext::HeadlessContext() {
  Display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(Display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    Context_ = eglCreateContext(Display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  }
  // Context_ stays null if any step above fails, so this one check covers them all.
  if (!Context_) throw std::runtime_error("no OpenGL ES 3.0 driver that works without a display was found");
}

HeadlessContext::~HeadlessContext() {
  // The Gpu frees GL objects as it dies, so the context must be current until it is gone.
  Use();
  Gpu_.reset();
  eglMakeCurrent(Display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(Display_, Context_);
}

Gpu& HeadlessContext::Use() {
  eglMakeCurrent(Display_, EGL_NO_SURFACE, EGL_NO_SURFACE, Context_);
  if (!Gpu_) Gpu_ = std::make_unique<Gpu>();
  return *Gpu_;
}

}  // namespace engine
