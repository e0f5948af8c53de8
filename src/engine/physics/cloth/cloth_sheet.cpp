/*
 * Simulates a cloth as a Bullet soft body whose nodes are joined by threads. The constructor
 * merges vertices at equal coordinates into particles, one solver node for each at the same index,
 * and Weave ties them together; SetCoefficients then decides which of them move freely. Advance
 * divides a frame into steps, in which Step puts the pinned nodes on their anchors, solves the
 * threads and sends the free nodes through Confine. Afterwards the node positions go back out to
 * the vertices by way of ParticleOf_.
 */
#include "engine/physics/cloth/cloth_sheet.h"

#include <BulletSoftBody/btSoftBody.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/physics/physics.h"
#include "engine/physics/solver/bullet_math.h"

namespace engine {
namespace {

constexpr int Iterations = 6;

}  // namespace

ClothSheet::ClothSheet(std::span<const Vector3> rest, std::span<const uint32_t> triangles,
                       float bending_stiffness)
    : Positions_(rest.begin(), rest.end()), Surroundings_(std::make_unique<btSoftBodyWorldInfo>()) {
  // Rest positions P, Q, P give ParticleOf_ 0, 1, 0 and two particles, whose Vertex is 0 and 1.
  std::map<std::tuple<float, float, float>, int> places;
  std::vector<btVector3> points;
  for (uint32_t vertex = 0; vertex < rest.size(); ++vertex) {
    const Vector3& point = rest[vertex];
    const auto [place, is_new] =
        places.try_emplace({point.x, point.y, point.z}, static_cast<int>(points.size()));
    ParticleOf_.push_back(place->second);
    if (!is_new) continue;
    points.push_back(ToBullet(point));
    Particles_.push_back({.Vertex = vertex, .LastSkinned = point});
  }

  Surroundings_->m_gravity = ToBullet(Physics::Gravity);
  Body_ = std::make_unique<btSoftBody>(Surroundings_.get(), static_cast<int>(points.size()), points.data(),
                                       nullptr);
  Body_->m_cfg.collisions = 0;
  Weave(triangles, bending_stiffness);
}

ClothSheet::~ClothSheet() = default;

/// A thread along every edge, and a weaker one across it that resists folding.
void ClothSheet::Weave(std::span<const uint32_t> triangles, float bending_stiffness) {
  btSoftBody::Material* const bending = Body_->appendMaterial();
  bending->m_kLST = bending_stiffness;
  std::map<std::pair<int, int>, int> far_corners;
  // Each i stands for one edge, and an incomplete last triangle is dropped. For i = 4 the corners
  // are indices 4, 5 and 3: the edge 4-5 with 3 opposite.
  for (size_t i = 0; i < triangles.size() / 3 * 3; ++i) {
    const auto corner = [&](size_t step) { return ParticleOf_[triangles[i - i % 3 + (i + step) % 3]]; };
    const int a = corner(0), b = corner(1), far = corner(2);
    if (a == b) continue;
    // The sorted key lets both neighbours find the same edge whichever way they wind. Triangles
    // 0,1,2 and 2,1,3 share edge 1-2, first seen with far corner 0 and then 3, so a bending thread
    // joins 0 and 3.
    const auto [edge, is_new] = far_corners.try_emplace(std::minmax(a, b), far);
    if (is_new) {
      Body_->appendLink(a, b);
    } else if (edge->second != far && bending_stiffness > 0) {
      Body_->appendLink(edge->second, far, bending);
    }
  }
  Body_->updateConstants();
  Body_->m_bUpdateRtCst = false;  // or the threads would take their lengths again from a later pose
}

void ClothSheet::SetCoefficients(std::span<const ClothCoefficient> coefficients) {
  for (size_t i = 0; i < Particles_.size(); ++i) {
    Particles_[i].Limits = coefficients[Particles_[i].Vertex];
    Body_->m_nodes[i].m_im = Particles_[i].Limits.MaxDistance > 0 ? 1 : 0;
  }
  // The link constants are derived from the inverse masses set above, so they must follow them.
  Body_->updateLinkConstants();
}

void ClothSheet::Reset(std::span<const Vector3> skinned) {
  Positions_.assign(skinned.begin(), skinned.end());
  for (size_t i = 0; i < Particles_.size(); ++i) {
    Particles_[i].LastSkinned = skinned[Particles_[i].Vertex];
    Body_->m_nodes[i].m_x = ToBullet(Particles_[i].LastSkinned);
    Body_->m_nodes[i].m_v.setZero();
  }
}

void ClothSheet::Advance(std::span<const Vector3> skinned, float seconds, int steps, float damping) {
  for (int step = 1; step <= steps; ++step) {
    for (Particle& particle : Particles_) {
      // With four steps the anchors lie at 1/4, 1/2, 3/4 and the whole way. LastSkinned must stay
      // put until the loop ends, since every step measures from it.
      particle.Anchor =
          Lerp(particle.LastSkinned, skinned[particle.Vertex], static_cast<float>(step) / steps);
    }
    Step(seconds / steps, damping);
  }
  for (Particle& particle : Particles_) particle.LastSkinned = skinned[particle.Vertex];
  for (size_t i = 0; i < Positions_.size(); ++i)
    Positions_[i] = FromBullet(Body_->m_nodes[ParticleOf_[i]].m_x);
}

void ClothSheet::Step(float seconds, float damping) {
  for (size_t i = 0; i < Particles_.size(); ++i) {
    btSoftBody::Node& node = Body_->m_nodes[i];
    if (node.m_im > 0) continue;
    node.m_x = ToBullet(Particles_[i].Anchor);
    node.m_v.setZero();
  }
  Body_->predictMotion(seconds);
  Body_->staticSolve(Iterations);  // the threads alone: the full solver allocates in every step

  // This form stays between 0 and 1 for any damping from 0 up: damping 2 over 0.5 seconds keeps
  // half the speed.
  const float kept_speed = 1 / (1 + damping * seconds);
  for (size_t i = 0; i < Particles_.size(); ++i) {
    btSoftBody::Node& node = Body_->m_nodes[i];
    if (node.m_im == 0) continue;
    node.m_x = ToBullet(Confine(Particles_[i], FromBullet(node.m_x)));
    // predictMotion left the old position in m_q. Taking the speed from the whole displacement
    // also counts what the threads and Confine corrected.
    node.m_v = (node.m_x - node.m_q) * (kept_speed / seconds);
  }
}

Vector3 ClothSheet::Confine(const Particle& particle, Vector3 position) const {
  const Vector3 stray = position - particle.Anchor;
  if (const float distance = Length(stray); distance > particle.Limits.MaxDistance) {
    position = particle.Anchor + stray * (particle.Limits.MaxDistance / distance);
  }
  // Obstacles come after the distance limit and so have the last word: they may push a particle
  // beyond MaxDistance.
  for (const auto& [a, b, radius_a, radius_b] : Obstacles) {
    const float along = Same(a, b) ? 0 : Clamp01(Dot(position - a, b - a) / SqrLength(b - a));
    const Vector3 center = Lerp(a, b, along);
    // Halfway between radii 0.1 and 0.3, with a sphere distance of 0.05, the room is 0.25.
    const float room = Lerp(radius_a, radius_b, along) + particle.Limits.CollisionSphereDistance;
    if (SqrLength(position - center) < room * room) position = center + Normalized(position - center) * room;
  }
  return position;
}

}  // namespace engine
