/*
 * Sets up a Bullet world and rouses sleeping bodies around a given one. Collision is filtered
 * twice: Bullet compares the layer masks of whole bodies, then the callback set in the constructor
 * compares two compound children by the layers SetLayer stored on them.
 */
#include "engine/physics/solver/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float WakeDistance = 0.05f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

bool PartsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  return Physics::LayersCollide(a->getUserIndex(), b->getUserIndex());
}

struct Waker : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
    return true;
  }
};

}  // namespace

Solver::Solver() : Configuration_(SmallPools()) {
  gCompoundCompoundChildShapePairCallback = PartsCollide;
  // A step no longer refreshes the boxes of sleeping and static bodies, so whoever moves one must
  // update its box, as SolverBody::Teleport does.
  Dynamics_.setForceUpdateAllAabbs(false);
  btContactSolverInfo& settings = Dynamics_.getSolverInfo();
  settings.m_numIterations = 16;
  // Any overlap is pushed apart without adding speed, so a prop that is put down too deep does not jump.
  settings.m_splitImpulsePenetrationThreshold = 0;
}

void Solver::WakeAround(const btRigidBody& body) {
  const btVector3 margin(WakeDistance, WakeDistance, WakeDistance);
  btVector3 low, high;
  // Computed from the shape and the present transform, so the body must already have a shape.
  body.getAabb(low, high);
  Waker waker;
  Broadphase_.aabbTest(low - margin, high + margin, waker);
}

}  // namespace engine
