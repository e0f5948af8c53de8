#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The base of the solvers that pose a skeleton after the animation has.
class IKSolver {
 public:
  /// A bone that the solver moves. In content, its path.
  struct Point {
    Point() = default;
    explicit Point(Ref<Object> transform) : Transform(transform) {}

    /// Adds a turn in world space.
    void Turn(Quaternion turn) const { Transform->SetRotation(Normalized(turn * Transform->Rotation())); }
    void StoreDefaultLocalState();
    /// Puts the bone back into the stored pose.
    void FixTransform() const;

    static std::string Spelling() { return "path to Object"; }
    void Read(const Node& node, Reader& reader) { reader.Read(Transform, node); }
    void Visit(const ValueType::Visitor& visitor) { visitor(ValueTypeOf<Ref<Object>>(), &Transform); }

    Ref<Object> Transform;
    Pose DefaultLocalPose;
  };

  static void Describe(Fields<IKSolver>& fields);
  virtual ~IKSolver() = default;

  /// Takes the present pose as the default one. An invalid set-up logs its message and stays uninitiated.
  void Initiate(Object& root);
  bool Initiated() const { return Initiated_; }
  /// Does nothing until initiated, or once one of its bones has been destroyed.
  void Update();

  virtual bool IsValid(std::string& message) const = 0;
  void StoreDefaultLocalState();
  /// Undoes the last solve, so that it does not pile up on bones that no animation rewrites.
  virtual void FixTransforms();
  /// As of the last initiation.
  const std::vector<Point*>& GetPoints() const { return Points_; }
  /// Null when the solver does not move that object.
  Point* GetPoint(const Object& transform) const;

  Vector3 IKPosition;          ///< World.
  float IKPositionWeight = 1;  ///< The master weight.

 protected:
  virtual std::vector<Point*> ListPoints() = 0;
  virtual void OnInitiate() {}
  virtual void OnUpdate() = 0;

  const Object& Root() const { return *Root_; }
  bool IsFirstInitiation() const { return IsFirstInitiation_; }

 private:
  bool Initiated_ = false;
  bool IsFirstInitiation_ = true;
  Ref<Object> Root_;
  std::vector<Point*> Points_;
};

/// Runs a solver: it is initiated before the first animation step, undone before each, and solved after each.
class IKComponent : public Component {
 protected:
  virtual IKSolver& GetIKSolver() = 0;
  void OnCreate() override;

 private:
  void OnAnimate() override;
  void OnLateUpdate() override;
  int AnimatePriority() const override { return -100; }
};

}  // namespace engine
