#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/pipeline/render_context.h"

namespace engine {

/// One step in drawing a camera.
class RenderPass {
 public:
  /// `name` must be a literal.
  explicit RenderPass(std::string_view name) : Name_(name) {}
  virtual ~RenderPass() = default;

  std::string_view Name() const { return Name_; }
  virtual void Execute(RenderContext& context, const RenderingData& data) = 0;
  /// After the camera's last pass.
  virtual void FrameCleanup(RenderContext&) {}

 private:
  std::string_view Name_;
};

/// The passes that will draw one camera, in their order.
class PassQueue {
 public:
  void Enqueue(RenderPass& pass) { Passes_.push_back(&pass); }
  void Clear() { Passes_.clear(); }
  const std::vector<RenderPass*>& Passes() const { return Passes_; }

 private:
  std::vector<RenderPass*> Passes_;
};

/// Chooses the passes for each camera in each picture. The game supplies it; "System/RenderPipeline" names
/// it.
class RendererSetup : public Entity {
 public:
  virtual void Setup(PassQueue& renderer, const RenderingData& data) = 0;
};

}  // namespace engine
