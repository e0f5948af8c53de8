/*
 * Draws a frame from the cameras into one texture, with the eyes side by side, and then presents
 * it or reads it back. Draw, Capture and Rehearse all go through DrawCameras, which draws the
 * cameras that have textures first, so that the main camera can show their pictures. For each
 * camera, DrawCamera builds the views, culls, and gathers lights and shadows, and RunPasses
 * carries out the passes that the pipeline sets up. A null Gpu means a rehearsal: the same path
 * runs without GL work.
 */
#include "engine/render/graphics.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/render_pipeline.h"

namespace engine {
namespace {

/// The part of a side-by-side target that belongs to one eye.
Viewport AreaOfEye(const Texture& target, size_t eye, size_t eye_count) {
  // In a target 2000 wide with two eyes, eye 1 gets x = 1000 and width 1000.
  const int32_t width = target.Width() / static_cast<int32_t>(eye_count);
  return {width * static_cast<int32_t>(eye), 0, width, target.Height()};
}

int32_t Scaled(int32_t pixels, float scale) {
  // Rounds to the nearest pixel but never below 1, so that a tiny or empty area still gives a
  // texture with a size.
  return std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(pixels) * scale)));
}

}  // namespace

void Graphics::Draw(Gpu& gpu, std::span<const EyeView> eyes) {
  if (eyes.empty()) return;
  const int32_t samples = gpu.IsSoftware() ? 0 : Msaa_;
  WarmUpIfAsked(gpu, eyes, RenderScale_, samples);
  DrawCameras(&gpu, eyes, RenderScale_, samples);
  for (size_t i = 0; i < eyes.size(); ++i) {
    gpu.Present(*EyeTexture_, AreaOfEye(*EyeTexture_, i, eyes.size()), eyes[i].Framebuffer, eyes[i].Area,
                eyes[i].Colors);
  }
}

// Relies on the picture left by Draw, and eye_count must be the count given to it, or the texture
// is divided in the wrong places.
void Graphics::RepeatFirstEye(Gpu& gpu, size_t eye_count, const Viewport& area) {
  gpu.Present(*EyeTexture_, AreaOfEye(*EyeTexture_, 0, eye_count), 0, area, Encoding::Srgb);
}

ImageData Graphics::Capture(Gpu& gpu, std::span<const EyeView> eyes, int32_t samples) {
  if (eyes.empty()) return {};
  WarmUpIfAsked(gpu, eyes, 1, samples);
  DrawCameras(&gpu, eyes, 1, samples);
  return gpu.Read(*EyeTexture_);
}

void Graphics::Rehearse(std::span<const EyeView> eyes) {
  if (!eyes.empty()) DrawCameras(nullptr, eyes, RenderScale_, Msaa_);
}

void Graphics::WarmUpIfAsked(Gpu& gpu, std::span<const EyeView> eyes, float scale, int32_t samples) {
  // Clears the request as it reads it, so one WarmUp leads to one such drawing.
  if (!std::exchange(WantsWarmUp_, false)) return;
  gpu.DropPrograms();
  // Uses the scale and sample count of the real drawing that follows, which then reuses the eye
  // texture and draws over this result.
  DrawCameras(&gpu, eyes, scale, samples, Extent::Everything);
}

void Graphics::DrawCameras(Gpu* gpu, std::span<const EyeView> eyes, float scale, int32_t samples,
                           Extent extent) {
  // The pipeline is looked for only once; if it is not found, later frames do not try again and
  // the eyes are just cleared.
  if (!std::exchange(HasSoughtPipeline_, true)) Pipeline_ = Load<RenderPipeline>("System/RenderPipeline");
  // The first eye's area sets the size for all: two eyes of 1000 by 900 at scale 1.5 need 3000 by
  // 1350.
  const RenderTextureDescriptor wanted{
      .Width = Scaled(eyes.front().Area.Width, scale) * static_cast<int32_t>(eyes.size()),
      .Height = Scaled(eyes.front().Area.Height, scale),
      .Samples = samples};
  if (!EyeTexture_ || EyeTexture_->Descriptor() != wanted)
    EyeTexture_ = std::make_unique<RenderTexture>(wanted);

  // Comes after the eye texture may have been replaced, so the old one's GPU copy can go in the
  // same frame.
  if (gpu) gpu->CollectGarbage();
  Context_.BeginFrame(gpu);
  Camera* main = nullptr;
  if (Pipeline_ && Pipeline_->Setup) {
    DrawTextureCameras(gpu);
    main = Camera::Main();
  }
  if (main) {
    DrawCamera(*main, *EyeTexture_, eyes, extent);
  } else {
    Context_.SetTarget(*EyeTexture_);
    Context_.Clear();
  }
  if (gpu) gpu->Resolve(*EyeTexture_);
}

void Graphics::DrawTextureCameras(Gpu* gpu) {
  TextureCameras_.clear();
  for (Camera* camera : Roster<Camera>::All()) {
    if (!camera->TargetTexture()) continue;
    // Keeps the list sorted by rising depth; upper_bound puts a camera after those of equal depth,
    // so ties stay in roster order.
    TextureCameras_.insert(std::ranges::upper_bound(TextureCameras_, camera->Depth(), {}, &Camera::Depth),
                           camera);
  }
  for (Camera* camera : TextureCameras_) {
    // Area stays empty, as DrawCamera takes the area from the target's size.
    const EyeView eye{.Opening = camera->GetLens()};
    DrawCamera(*camera, *camera->TargetTexture(), {&eye, 1}, Extent::InView);
    if (gpu) gpu->Resolve(*camera->TargetTexture());
  }
}

void Graphics::DrawCamera(Camera& camera, const RenderTexture& target, std::span<const EyeView> eyes,
                          Extent extent) {
  const Pose head = camera.Owner().WorldPose();
  // The viewer stands for all the eyes at once: it takes the first eye's rotation, and its
  // position adds up below to the mean of the eyes' positions.
  Pose viewer{.Rotation = head.Rotation * eyes.front().Offset.Rotation};
  Views_.clear();
  for (const EyeView& eye : eyes) {
    const Pose pose{head.Position + head.Rotation * eye.Offset.Position, head.Rotation * eye.Offset.Rotation};
    const Matrix4 projection =
        ToDeviceProjection(eye.Opening.Projection(camera.NearPlane(), camera.FarPlane()));
    Views_.push_back(
        {pose.Position, ViewMatrix(pose), projection, AreaOfEye(target, Views_.size(), eyes.size())});
    viewer.Position += pose.Position / static_cast<float>(eyes.size());
  }

  Culler_.Cull(camera, viewer, Views_);
  if (extent == Extent::Everything) {
    Culler_.TakeInEverything(camera, viewer);
    // One pixel is enough to make the driver compile the shaders, and costs little to fill.
    for (View& view : Views_) view.Area = {0, 0, 1, 1};
  }
  const LightData lights = Culler_.Lights();
  // Pipeline_ is not null here, since DrawCameras reaches a camera only when the pipeline and its
  // Setup exist. A size of 0 turns shadows off.
  const int32_t size = Pipeline_->ShadowmapSize;
  const bool has_main_light = lights.MainLightIndex != -1 || lights.MainPointLightIndex != -1;
  const ShadowData shadows{size > 0 && has_main_light, size, size, Pipeline_->ShadowDistance};
  const RenderingData data{
      camera, target, viewer, Views_, Culler_.Renderers(), lights, shadows, Environment::Active()};
  Guarded(&camera, [&] { RunPasses(camera, data); });
}

void Graphics::RunPasses(Camera& camera, const RenderingData& data) {
  Queue_.Clear();
  Queue_.Enqueue(ClearKeywords_);
  Pipeline_->Setup->Setup(Queue_, data);

  camera.Passes_.clear();
  for (RenderPass* pass : Queue_.Passes()) {
    camera.Passes_.push_back(pass->Name());
    pass->Execute(Context_, data);
  }
  // Cleanup waits until every pass has run, so that later passes can still use what earlier ones
  // left.
  for (RenderPass* pass : Queue_.Passes()) pass->FrameCleanup(Context_);
}

}  // namespace engine
