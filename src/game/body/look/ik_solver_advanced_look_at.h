#pragma once

#include <span>
#include <vector>

#include "engine/ik/ik_solver.h"
#include "game/frame/prelude.h"

namespace game {

/// A look-at solver in which the body, the head and the eyes each have their own point and weight, and
/// follow sideways (X) and up and down (Y) by different amounts.
class IKSolverAdvancedLookAt : public engine::IKSolver {
 public:
  struct LookAtBone : Point {
    using Point::Point;

    /// Takes the root's forward, in the present pose, as the bone's own.
    void Initiate(const Object& root);
    Vector3 Forward() const { return Transform->Rotation() * LookAxis; }
    /// The weights scale the level and the vertical part of the change of direction, not the rotation.
    void LookAt(Vector3 direction, float weight_h, float weight_v) const;

    Vector3 LookAxis = Axis::Forward;  ///< In the bone's space.
  };

  static void Describe(engine::Fields<IKSolverAdvancedLookAt>& fields);

  /// Returns whether the solver could be initiated with these bones.
  bool SetChain(const std::vector<Ref<Object>>& spine, Ref<Object> head, const std::vector<Ref<Object>>& eyes,
                Object& root);
  bool IsValid(std::string& message) const override;
  void FixTransforms() override;

  Ref<Object> Target;             ///< The master position follows it; the parts do not.
  std::vector<LookAtBone> Spine;  ///< Root side first.
  std::optional<LookAtBone> Head = LookAtBone();
  std::vector<LookAtBone> Eyes;

  Vector3 BodyIKPosition, HeadIKPosition, EyesIKPosition;
  float BodyIKPositionWeight = 1, HeadIKPositionWeight = 1, EyesIKPositionWeight = 1;

  // The six weights below as they were at initiation, for animator states to return to.
  float InitialBodyWeightX = 0, InitialBodyWeightY = 0;
  float InitialHeadWeightX = 0, InitialHeadWeightY = 0;
  float InitialEyesWeightX = 0, InitialEyesWeightY = 0;

  float BodyWeightX = 0.5f, BodyWeightY = 0.5f;
  float HeadWeightX = 0.5f, HeadWeightY = 0.5f;
  float EyesWeightX = 1, EyesWeightY = 1;

  /// 0 turns freely, 1 not at all.
  float ClampWeightBody = 0.5f, ClampWeightHead = 0.5f, ClampWeightEyes = 0.5f;
  float BodyLookUpRate = 1, BodyLookDownRate = 1;
  float HeadLookUpRate = 1, HeadLookDownRate = 1;
  float EyesLookUpRate = 1, EyesLookDownRate = 1;
  int32_t ClampSmoothing = 2;
  /// The share of the turn along the spine, from its root (0) to its top (1).
  engine::Curve SpineWeightCurve{{{0, 0.3f}, {1, 1}}};
  Vector3 SpineTargetOffset;

 private:
  /// How far a part may turn from its base direction.
  struct Limits {
    float Clamp, UpRate, DownRate;
  };

  std::vector<Point*> ListPoints() override;
  void OnInitiate() override;
  void OnUpdate() override;

  bool HasHead() const { return Head && Head->Transform; }
  void SolveSpine();
  void SolveHead() const;
  void SolveEyes() const;
  /// Fills in the direction for each of a part's bones.
  void GetForwards(std::span<Vector3> forwards, Vector3 base, Vector3 target, const Limits& limits) const;
  void TurnSingle(const LookAtBone& bone, Vector3 base, Vector3 point, const Limits& limits,
                  Vector2 weights) const;

  std::vector<Vector3> SpineForwards_;
};

}  // namespace game
