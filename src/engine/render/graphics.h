#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/pipeline/culler.h"
#include "engine/render/pipeline/stock_passes.h"

namespace engine {

struct RenderPipeline;

/// One of the eyes for which the main camera is drawn, and where its picture goes.
struct EyeView {
  Pose Offset;  ///< Relative to the main camera's object.
  Lens Opening;
  uint32_t Framebuffer = 0;  ///< A GL name; 0 is the window. It needs no depth and must not be multisampled.
  Viewport Area;             ///< The same size for both eyes.
  Encoding Colors = Encoding::Srgb;
};

/// Draws the world: the cameras that have textures, then the main one. Reach it as Global<Graphics>().
/// Drawing changes nothing that the game can see, and with no main camera the eyes see black.
class Graphics {
 public:
  /// For one eye or two. A software driver is spared MSAA, which would cost it most of its speed.
  void Draw(Gpu& gpu, std::span<const EyeView> eyes);
  /// Copies the first of the pictures that Draw has just made to an area of the window, which may overhang
  /// it.
  void RepeatFirstEye(Gpu& gpu, size_t eye_count, const Viewport& area);
  /// The eyes' pictures side by side, each of its area's size; their framebuffers are not used.
  ImageData Capture(Gpu& gpu, std::span<const EyeView> eyes, int32_t samples);
  /// All that Draw does but the drawing, with no GL context: for the cameras' pass lists, the globals and the
  /// cost.
  void Rehearse(std::span<const EyeView> eyes);

  /// Has the next Draw or Capture let go of the compiled shaders and then draw every renderer there is,
  /// unseen. A driver compiles a shader at its first use, which can take many frames: ask for this while the
  /// view is faded.
  void WarmUp() { WantsWarmUp_ = true; }

  /// Of the last picture.
  const FrameStats& Stats() const { return Context_.Stats(); }
  /// Values and keywords that every shader sees.
  PropertyBlock& Globals() { return Context_.Globals(); }
  KeywordSet& Keywords() { return Context_.Keywords(); }

  /// Samples per pixel of the eyes' pictures: 0 (off), 2, 4 or 8.
  int32_t Msaa() const { return Msaa_; }
  void SetMsaa(int32_t samples) { Msaa_ = samples; }
  /// The eyes' pictures are drawn at this multiple of their areas' size, and stretched to fit.
  float RenderScale() const { return RenderScale_; }
  void SetRenderScale(float scale) { RenderScale_ = scale; }

 private:
  /// What the main camera draws. Everything goes into a single pixel.
  enum class Extent { InView, Everything };

  /// Does what WarmUp asked for, if it did.
  void WarmUpIfAsked(Gpu& gpu, std::span<const EyeView> eyes, float scale, int32_t samples);
  /// Leaves the picture in `EyeTexture_`.
  void DrawCameras(Gpu* gpu, std::span<const EyeView> eyes, float scale, int32_t samples,
                   Extent extent = Extent::InView);
  void DrawTextureCameras(Gpu* gpu);
  void DrawCamera(Camera& camera, const RenderTexture& target, std::span<const EyeView> eyes, Extent extent);
  void RunPasses(Camera& camera, const RenderingData& data);

  int32_t Msaa_ = 0;
  float RenderScale_ = 1;
  bool WantsWarmUp_ = false;
  bool HasSoughtPipeline_ = false;
  std::shared_ptr<RenderPipeline> Pipeline_;
  std::unique_ptr<RenderTexture> EyeTexture_;  ///< The eyes side by side.
  RenderContext Context_;
  Culler Culler_;
  PassQueue Queue_;
  ClearKeywordsPass ClearKeywords_;
  std::vector<Camera*> TextureCameras_;
  std::vector<View> Views_;
};

}  // namespace engine
