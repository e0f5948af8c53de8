/*
 * Hands out a shared mesh as it is, whoever the viewer, and takes its bounds from the same mesh;
 * with none set there is no geometry and the box is a default one.
 */
#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Draws a rigid mesh.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields) {
    fields.Add("mesh", &MeshRenderer::Mesh_);
    fields.Inherit<Renderer>();
    fields.Shorthand("mesh");
  }

  const std::shared_ptr<Mesh>& GetMesh() const { return Mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { Mesh_ = std::move(mesh); }

  const Mesh* Geometry(const Pose&) override { return GetMesh().get(); }

 protected:
  Bounds GeometryBounds() const override { return GetMesh() ? GetMesh()->GetBounds() : Bounds(); }

 private:
  std::shared_ptr<Mesh> Mesh_;
};

}  // namespace engine
