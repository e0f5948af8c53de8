#pragma once

#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/gpu.h"

namespace engine::gl {

/// A mesh on the GPU.
class MeshCopy {
 public:
  void Upload(const Mesh& mesh);
  void Draw(const SubMesh& part, std::span<const DrawInstance> instances);

  /// Sets what shaders read for an attribute that a mesh lacks.
  static void SetDefaultAttributes();

 private:
  void LayOutInstances();

  VertexArray Layout_;
  Buffer Vertices_;
  Buffer Indices_;
  Buffer Instances_;
};

}  // namespace engine::gl
