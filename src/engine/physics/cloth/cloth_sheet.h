#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/cloth/cloth.h"

class btSoftBody;
struct btSoftBodyWorldInfo;

namespace engine {

/// The simulation of one cloth: plain vertices in, plain vertices out, all in world space.
class ClothSheet {
 public:
  /// Two spheres and the tapered capsule between them.
  struct Obstacle {
    Vector3 A, B;
    float RadiusA = 0, RadiusB = 0;
  };

  /// `rest` gives the lengths of the threads. Vertices at one place, as along a seam, move as one.
  ClothSheet(std::span<const Vector3> rest, std::span<const uint32_t> triangles, float bending_stiffness);
  ~ClothSheet();

  void SetCoefficients(std::span<const ClothCoefficient> coefficients);
  /// Puts every vertex, at rest, on its skinned position.
  void Reset(std::span<const Vector3> skinned);
  /// Simulates `seconds` in `steps` parts, during which the skinned positions glide to their new places.
  void Advance(std::span<const Vector3> skinned, float seconds, int steps, float damping);

  std::span<const Vector3> Positions() const { return Positions_; }

  std::vector<Obstacle> Obstacles;

 private:
  struct Particle {
    uint32_t Vertex = 0;  // the first of those that it stands for
    ClothCoefficient Limits;
    Vector3 LastSkinned;
    Vector3 Anchor;  // the skinned position at the present step
  };

  void Weave(std::span<const uint32_t> triangles, float bending_stiffness);
  void Step(float seconds, float damping);
  Vector3 Confine(const Particle& particle, Vector3 position) const;

  std::vector<Particle> Particles_;
  std::vector<int> ParticleOf_;  // by vertex
  std::vector<Vector3> Positions_;
  std::unique_ptr<btSoftBodyWorldInfo> Surroundings_;
  std::unique_ptr<btSoftBody> Body_;
};

}  // namespace engine
