#pragma once

#include <cstdint>
#include <memory>

#include "game/frame/prelude.h"

namespace game {

class LookAtRequest;

/// Any command outranks every interest.
enum class LookAtRequestType : int32_t { Interest, Command };

using LookAtRequestCallback = engine::Callback<const std::shared_ptr<LookAtRequest>&>;

/// A wish for a character's gaze. Make it with make_shared: of two equal requests the one made later wins.
class LookAtRequest : public std::enable_shared_from_this<LookAtRequest> {
 public:
  virtual ~LookAtRequest() = default;

  /// 1 when this ranks above `other`, as it does above none; -1 when below; 0 for a tie.
  virtual int32_t CompareTo(const LookAtRequest* other) const;
  /// Asked in every frame in which it waits in the pool.
  virtual bool CanActivate() { return true; }
  virtual void OnActivated() { IsActive_ = true; }
  virtual void OnDeactivated() { IsActive_ = false; }
  virtual void EndLookAtByAI() { OnEndLookAt(shared_from_this()); }
  virtual void CancelByAI() { OnCancelled(shared_from_this()); }

  /// It has the gaze, and its reaction, if any, is complete.
  bool IsActiveNow() const { return IsActive_; }

  LookAtRequestType Type = LookAtRequestType::Interest;
  Ref<Object> Target;
  Vector3 Offset;
  float ContinueTime = -1;  ///< Seconds that the look is held after its end; negative for a random time.
  int32_t InterestLevel = 0;
  bool IsExpired = false;  ///< Set it to withdraw the request.
  // Each is handed the request, so that none needs to capture it.
  LookAtRequestCallback OnBeginLookAt, OnEndLookAt, OnCancelled;

 protected:
  bool IsActive_ = false;

 private:
  double RequestTimestamp_ = Time::Now();
};

}  // namespace game
