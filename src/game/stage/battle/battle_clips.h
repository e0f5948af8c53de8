// The clips that move the two fighters, through their action controllers.
#pragma once

#include <string>
#include <utility>

#include "engine/timeline/timeline_track.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/stage/battle/phantom_battle_action_controller.h"

namespace game {

/// Whom a clip moves: the holder or, when there is none, the character.
struct PhantomBattleClip {
  static void Describe(engine::Fields<PhantomBattleClip>& fields);

  Ref<PhantomBattle_ActionController> FindController() const;

  engine::Exposed<Object> ActionControllerHolder;
  ReferenceResolver::Type ReferenceType = ReferenceResolver::Type::None;
};

/// Makes its request when it is first played, and not again after a resume or a rewind.
template <class Clip>
class PhantomBattleBehaviour : public engine::Behaviour<Clip> {
  virtual void Request(PhantomBattle_ActionController& controller) = 0;

  void OnCreate() final { ActionController_ = this->FindController(); }
  void OnPlay() final {
    if (ActionController_ && !std::exchange(IsInitialized_, true)) Request(*ActionController_);
  }

  Ref<PhantomBattle_ActionController> ActionController_;
  bool IsInitialized_ = false;
};

/// A move that takes as long as the clip.
struct PhantomBattleMove : PhantomBattleClip {
  static void Describe(engine::Fields<PhantomBattleMove>& fields);

  engine::Exposed<Object> EndLocator;
  PhantomBattle_ActionController::EaseType EaseType{};
};

class PhantomBattleMoveBehaviour : public PhantomBattleBehaviour<PhantomBattleMove> {
  void Request(PhantomBattle_ActionController& controller) override;
};

/// A turn that takes as long as the clip.
struct PhantomBattleTurn : PhantomBattleClip {
  static void Describe(engine::Fields<PhantomBattleTurn>& fields);

  engine::Exposed<Object> Locator;
  PhantomBattle_ActionController::EaseType EaseType{};
  bool TurnToLocatorPosition = false;  ///< Otherwise the fighter takes the locator's rotation.
  PhantomBattle_ActionController::Direction Direction{};
};

class PhantomBattleTurnBehaviour : public PhantomBattleBehaviour<PhantomBattleTurn> {
  void Request(PhantomBattle_ActionController& controller) override;
};

/// Stops a fighter's move, turn and sync.
struct PhantomBattleActionStop : PhantomBattleClip {};

class PhantomBattleActionStopBehaviour : public PhantomBattleBehaviour<PhantomBattleActionStop> {
  void Request(PhantomBattle_ActionController& controller) override { controller.StopAll(); }
};

/// Makes a fighter follow an object while the clip plays, and while PausePhantomBattle holds it.
struct PhantomBattleSyncTransform {
  /// Where an object comes from: the clip's own reference, a character, or the timeline's name table.
  enum class ReferenceType : int32_t { None, Partner, Player, GraphResolver };

  static void Describe(engine::Fields<PhantomBattleSyncTransform>& fields);

  ReferenceType ActionControllerHolderRefType = ReferenceType::None;
  engine::Exposed<Object> ActionControllerHolder;
  std::string ActionControllerResolveName;
  ReferenceType SyncFromRefType = ReferenceType::None;
  engine::Exposed<Object> SyncFromTransform;
  std::string SyncFromResolveName;
  float SyncInterpolateTime = 0;
  float SyncInterpolateRate = 0.3f;
};

class PhantomBattleSyncTransformBehaviour : public engine::Behaviour<PhantomBattleSyncTransform> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;

  Ref<Object> Resolve(ReferenceType type, Ref<Object> own_reference, const std::string& resolve_name) const;

  Ref<PhantomBattle_ActionController> ActionController_;
};

namespace PhantomBattleTracks {
struct PhantomBattleActionStopTrack : engine::TrackOf<PhantomBattleActionStopBehaviour> {};
struct PhantomBattleMoveTrack : engine::TrackOf<PhantomBattleMoveBehaviour> {};
struct PhantomBattleSyncTransformTrack : engine::TrackOf<PhantomBattleSyncTransformBehaviour> {};
struct PhantomBattleTurnTrack : engine::TrackOf<PhantomBattleTurnBehaviour> {};
}  // namespace PhantomBattleTracks

}  // namespace game
