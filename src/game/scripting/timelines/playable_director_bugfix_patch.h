#pragma once

#include "engine/timeline/playable_director.h"
#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace game {

/// The watchdog of the timeline player beside it. It ends a player that has run to its end while reading
/// Paused, and one that stays Playing at its end.
class PlayableDirectorBugfixPatch : public engine::Component {
 public:
  using StopCallback = engine::Callback<engine::PlayableDirector&>;

  static void Describe(engine::Fields<PlayableDirectorBugfixPatch>& fields);

  /// While there is one it is called in place of stopping the player.
  void SetOverrideStopCallback(StopCallback callback) { CallbackOnStop_ = std::move(callback); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  int UpdatePriority() const override { return UpdateOrder::TimelineWatchdog; }

  void CheckPausedButAdvancing(double duration);
  void CheckStuckAtEnd(double duration);
  bool IsTimeAt(double time) const;
  void EndPlayer();

  bool FixedDuration_ = false;
  Ref<engine::PlayableDirector> Director_;
  double LastTime_ = 0;
  double CachedDuration_ = 0;
  bool IsBuggyPlaying_ = false;
  bool IsBuggyStopped_ = false;  // it has acted, and the player has read Playing ever since
  StopCallback CallbackOnStop_;
};

}  // namespace game
