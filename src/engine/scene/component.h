#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

/// A behaviour or a part of a scene object. Constructors run on a loading thread: reach for the world from
/// OnCreate on. Any hook may deactivate or destroy its own object or its caller.
class Component : public Entity {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& Owner() const { return *Owner_; }
  const std::string& Name() const { return Owner_->Name(); }

  /// Its own flag; `enabled: false` in content.
  bool IsEnabled() const { return IsEnabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return IsEnabled_ && Owner_->IsActiveInHierarchy(); }

  /// Removes this component, and leaves its object, at the end of the frame.
  void Destroy();

  /// Runs a sequence to its first wait and then a step a frame, until it ends or is stopped, or this
  /// component's object is deactivated or the component destroyed. On an inactive object it logs an error and
  /// starts nothing.
  SequenceHandle Run(Sequence sequence);
  void StopAllSequences();

  /// Calls back at the start of the first frame that is `seconds` of game time away, active or not, unless
  /// destroyed.
  void CallAfter(float seconds, std::function<void()> callback);
  void CancelCalls();

  /// Told after something has written described fields by name, as an animation does.
  virtual void OnFieldsWritten() {}

 protected:
  /// Once, inside the call that first makes the object active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only after OnCreate.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  // The hooks of each frame, in their order, while active and enabled. The defaults take the component off
  // that phase's list, which is why they are private: an override must not call them.
  virtual void OnPhysicsStep() { Decline(Phase::PhysicsStep); }
  virtual void OnUpdate() { Decline(Phase::Update); }
  virtual void OnAnimate() { Decline(Phase::Animate); }
  virtual void OnLateUpdate() { Decline(Phase::LateUpdate); }

  // Within a phase lower priorities run first, and equal ones in the order of creation. Asked once.
  virtual int UpdatePriority() const { return 0; }
  virtual int AnimatePriority() const { return 0; }
  virtual int LateUpdatePriority() const { return 0; }

  void Decline(Phase phase);
  /// Runs whichever of create, enable and disable the flags now call for.
  void Settle();
  /// Disables and destroys, for good.
  void Finish();
  void RunHook(void (Component::*hook)());

  Object* Owner_ = nullptr;
  bool IsEnabled_ = true;
  bool IsCreated_ = false;
  bool IsLive_ = false;  // between OnEnable and OnDisable
  bool IsStarted_ = false;
  bool IsFinished_ = false;
  uint8_t Declined_ = 0;  // a bit for each Phase
  uint32_t Birth_ = 0;    // counts creations
  std::vector<SequenceHandle> Sequences_;
};

}  // namespace engine
