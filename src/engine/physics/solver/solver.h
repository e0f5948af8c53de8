#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solver/bullet_math.h"

namespace engine {

/// The rigid-body solver, set up for the small things of a room.
class Solver {
 public:
  Solver();

  btDiscreteDynamicsWorld& Dynamics() { return Dynamics_; }
  /// What a joint to the world holds on to.
  btRigidBody& Ground() { return Ground_; }

  void Advance(float seconds) { Dynamics_.stepSimulation(seconds, 0); }
  /// Wakes every sleeper that is near a body which is about to go, or has just come.
  void WakeAround(const btRigidBody& body);

  /// Notes a part's layer on its shape: the parts of one body may bump into different things.
  static void SetLayer(btCollisionShape& part, int32_t layer) { part.setUserIndex(layer); }

 private:
  btDefaultCollisionConfiguration Configuration_;
  btCollisionDispatcher Dispatcher_{&Configuration_};
  btDbvtBroadphase Broadphase_;
  btSequentialImpulseConstraintSolver Impulses_;
  btDiscreteDynamicsWorld Dynamics_{&Dispatcher_, &Broadphase_, &Impulses_, &Configuration_};
  btRigidBody Ground_{0, nullptr, nullptr};
};

}  // namespace engine
