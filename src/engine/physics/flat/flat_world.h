#pragma once

#include <memory>
#include <vector>

#include "engine/physics/flat/flat_body.h"
#include "engine/physics/flat/joint_2d.h"

namespace engine {

/// Runs the flat bodies in each physics step. For this folder's source files only.
class FlatWorld : public System {
 public:
  FlatWorld();

  /// Says that one of the object's flat bodies or colliders was switched on or off.
  void Refresh(Object& object);
  void Add(Joint2D& joint) { Pins_.push_back({&joint}); }
  void Remove(Joint2D& joint);

 private:
  struct Pin {
    Joint2D* Source;
    b2Joint* Made = nullptr;  // the solver's
  };
  struct LayerFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  };

  void OnPhysicsStep() override;
  void DropUnneededBodies();
  void Fasten(Pin& pin);
  FlatBody* Find(const Object& object) const;

  LayerFilter Filter_;
  b2World World_;
  b2Body* Ground_;  // the solver's
  std::vector<std::unique_ptr<FlatBody>> Bodies_;
  std::vector<Pin> Pins_;
};

}  // namespace engine
