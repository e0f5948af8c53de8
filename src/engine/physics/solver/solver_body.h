#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/solver/solver.h"

namespace engine {

/// One solid in the solver, made of colliders.
class SolverBody {
 public:
  /// A collider as seen from the body's origin.
  struct Part {
    Part(const Collider& collider, const Pose& origin);
    bool Matches(const Part& other) const;

    Shape Solid;
    int32_t Layer;
    float Friction;
    float Bounciness;
  };
  enum class Kind { Scenery, Kinematic, Dynamic };

  explicit SolverBody(Solver& solver) : Solver_(solver) {}
  SolverBody(const SolverBody&) = delete;
  ~SolverBody() { Leave(); }

  void PlaceAsScenery(const Collider& collider);
  /// Takes it out of the solver.
  void Leave();

  btRigidBody& Body() { return Body_; }
  /// A pose that is given from the body's origin, from its centre of mass, as the solver wants it.
  btTransform FromCenter(const Pose& pose) const { return ToBullet(pose.Position - Center_, pose.Rotation); }
  /// Changes with every Build.
  uint32_t BuildCount() const { return BuildCount_; }

 protected:
  bool IsMadeOf(std::span<const Part> parts) const;
  /// Without `center` the centre of mass is that of the parts.
  void Build(std::span<const Part> parts, Kind kind, float mass, std::optional<Vector3> center,
             const Pose& origin);
  void Teleport(const Pose& origin);
  void WakeNeighbours() { Solver_.WakeAround(Body_); }
  btTransform CenterAt(const Pose& origin) const;
  Pose Origin() const;
  /// Whether the body stands there, within rounding.
  bool IsAt(const Pose& origin) const;

 private:
  void Assemble(Kind kind);

  Solver& Solver_;
  std::vector<Part> Parts_;
  Vector3 Center_;
  std::vector<std::unique_ptr<btCollisionShape>> PartShapes_;
  std::unique_ptr<btCompoundShape> Shape_;
  btRigidBody Body_{0, nullptr, nullptr};
  uint32_t BuildCount_ = 0;
};

}  // namespace engine
