/*
 * Draws the current world without a window and lets tests read the result. Both TakePicture
 * overloads go through Take, which captures one eye, saves a PNG and returns a Picture that also
 * holds the view's matrix, so that a world point can be looked up as a pixel. MeasureFrame only
 * counts the work, and DrawAsWindow draws into a buffer that it throws away. What needs the GPU
 * shares one context, made on first use and kept until the process ends.
 */
#include "support/pictures.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/image_file.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "support/folders.h"

namespace test {
namespace {

using engine::Color;
using engine::Pose;
using engine::Vector3;

// A camera made here is left in the world afterwards.
engine::Camera& MainCamera() {
  if (engine::Camera* main = engine::Camera::Main()) return *main;
  engine::Object& object = engine::Object::Create("Photographer");
  object.AddComponent<game::QVAdditionalCameraData>().EnableSkybox();
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetClearMode(engine::ClearMode::Skybox);
  return camera;
}

Picture Take(std::string_view name, const Pose& head, const Pose& pose, const PictureOptions& options) {
  const engine::Quaternion back = engine::Inverse(head.Rotation);
  const float aspect = static_cast<float>(options.Width) / static_cast<float>(options.Height);
  // The eye is given relative to the head, so the wanted pose is turned into the head's frame. An
  // unturned head at (0, 1, 0) and a pose at (0, 1, 2) give the offset (0, 0, 2); equal poses give
  // none.
  const engine::EyeView eye{.Offset = {back * (pose.Position - head.Position), back * pose.Rotation},
                            .Opening = engine::Lens::Symmetric(options.FieldOfView, aspect),
                            .Area = {0, 0, options.Width, options.Height}};
  engine::ImageData image =
      engine::Global<engine::Graphics>().Capture(HeadlessGpu(), {&eye, 1}, options.Samples);
  const auto file = BuildFolder() / "shots" / (std::string(name) + ".png");
  if (!engine::WritePng(file, image)) throw std::runtime_error("cannot write " + file.string());
  // The matrix must use the same opening and pose as the capture, or At would look up the wrong
  // pixel.
  return {std::move(image), eye.Opening.Projection(0.1f, 100) * engine::ViewMatrix(pose)};
}

}  // namespace

Color Picture::Pixel(int32_t x, int32_t y) const {
  // Four bytes a pixel, row by row: in a picture 960 wide, (2, 1) starts at byte 3848. at() checks
  // only the whole index, so callers keep x below the width.
  const uint8_t* bytes = &Image_.Pixels.at(4 * static_cast<size_t>(y * Image_.Width + x));
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1};
}

Color Picture::At(float u, float v) const {
  const auto pixel = [](float share, int32_t size) {
    // A share of 1 would give the size itself, one past the end, so 960 becomes 959.
    return std::min(static_cast<int32_t>(share * size), size - 1);
  };
  return Pixel(pixel(u, Image_.Width), pixel(v, Image_.Height));
}

Color Picture::At(Vector3 point) const {
  const engine::Vector4 clip = ViewProjection_ * engine::Vector4(point, 1);
  // Behind the camera w is negative and every absolute value exceeds it, so such points throw too.
  if (std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w)
    throw std::out_of_range("the point is out of the picture");
  // Clip space runs from -1 to 1 with y upwards, the picture from 0 to 1 with y downwards: 0.5 in
  // both becomes u = 0.75 and v = 0.25.
  return At(0.5f + 0.5f * clip.x / clip.w, 0.5f - 0.5f * clip.y / clip.w);
}

float Picture::ShareOf(const std::function<bool(Color)>& test) const {
  int32_t count = 0;
  for (int32_t y = 0; y < Image_.Height; ++y) {
    for (int32_t x = 0; x < Image_.Width; ++x) count += test(Pixel(x, y));
  }
  return static_cast<float>(count) / static_cast<float>(Image_.Width * Image_.Height);
}

testing::AssertionResult LooksLike(Color seen, Color wanted, float tolerance) {
  const Vector3 difference = glm::abs(Vector3((seen - wanted).ToVector()));
  return testing::AssertionResult(std::max({difference.r, difference.g, difference.b}) <= tolerance)
         << "saw " << seen.R << ", " << seen.G << ", " << seen.B;
}

// Without a main camera this takes a default pose and, unlike the other overload, creates no
// camera.
Picture TakePicture(std::string_view name, const PictureOptions& options) {
  const engine::Camera* main = engine::Camera::Main();
  const Pose head = main ? main->Owner().WorldPose() : Pose();
  return Take(name, head, head, options);
}

Picture TakePicture(std::string_view name, Vector3 from, Vector3 towards, const PictureOptions& options) {
  return Take(name, MainCamera().Owner().WorldPose(), {from, engine::LookRotation(towards - from)}, options);
}

engine::FrameStats MeasureFrame() {
  const auto eye = [](float side) {
    // The sides -1 and 1 set the eyes 0.064 apart.
    return engine::EyeView{.Offset = {.Position = {0.032f * side, 0, 0}},
                           .Opening = engine::Lens::Symmetric(100, 1),
                           .Area = {0, 0, 1216, 1344}};
  };
  auto& graphics = engine::Global<engine::Graphics>();
  graphics.Rehearse(std::array{eye(-1), eye(1)});
  return graphics.Stats();
}

void DrawAsWindow(int32_t width, int32_t height) {
  // Comes before the GL calls, which need a current context.
  engine::Gpu& gpu = HeadlessGpu();
  GLuint framebuffer = 0, pixels = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &pixels);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
  const engine::EyeView eye{
      .Opening = engine::Lens::Symmetric(70, static_cast<float>(width) / static_cast<float>(height)),
      .Framebuffer = framebuffer,
      .Area = {0, 0, width, height}};
  engine::Global<engine::Graphics>().Draw(gpu, {&eye, 1});
  glFinish();
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &pixels);
}

namespace {

// Never destroyed: at exit the driver may be gone first.
engine::HeadlessContext* Context = nullptr;

}  // namespace

engine::Gpu& HeadlessGpu() {
  if (!Context) Context = new engine::HeadlessContext();
  return Context->Use();
}

void ForgetShaders() {
  if (!Context) return;
  // Whatever context was current, such as a headset session's, is current again afterwards.
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext current = eglGetCurrentContext();
  const EGLSurface draw = eglGetCurrentSurface(EGL_DRAW), read = eglGetCurrentSurface(EGL_READ);
  Context->Use().DropPrograms();
  if (current != EGL_NO_CONTEXT) eglMakeCurrent(display, draw, read, current);
}

}  // namespace test
