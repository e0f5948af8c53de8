#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A text or an image: flat, unlit, and read when looking along its object's forward axis.
/// Its colour is the renderer's tint.
class Graphic : public Renderer {
 public:
  static void Describe(Fields<Graphic>& fields);

  Graphic() { SetShadowCasting(ShadowCasting::Off); }

  /// The product of the enabled canvas groups on its object and above.
  float GroupAlpha() const;

  const Mesh* Geometry(const Pose& viewer) final;

 protected:
  /// Made or remade on demand, so that what is never drawn costs nothing.
  virtual const Mesh& Shape() const = 0;
  Bounds GeometryBounds() const final { return Shape().GetBounds(); }
  /// True for one that is drawn after the screen fade, over everything, while the camera's overlay is on.
  bool IsOverlay() const { return IsOverlay_; }

  void OnCreate() override;

 private:
  bool IsOverlay_ = false;
};

}  // namespace engine
