#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/timeline/playable_director.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/frame/util/portable_object.h"

namespace game::DobutsuShogi {

class DobutsuShogiView;

/// Has a character clear the table after a game, by a chain of timelines, and hides the pieces that fall off.
/// It belongs at the height of the table's top.
class PieceClearer : public engine::Component {
 public:
  // In the timelines' name tables.
  static constexpr std::string_view ANIMATOR_RESOLVER_NAME = "CLEARER_ANIMATOR";
  static constexpr std::string_view SKELETONROOT_RESOLVER_NAME = "CLEARER_SKELETONROOT";
  /// Metres below this object at which a piece has fallen.
  static constexpr float FailSafeHeight = 0.2f;

  static void Describe(engine::Fields<PieceClearer>& fields);

  void StartClear();
  /// False before the first clean-up too.
  bool IsFinished() const { return IsFinished_; }
  Ref<engine::Animator> ClearerAnimator() const { return ClearerAnimator_; }

 private:
  using Director = Ref<engine::PlayableDirector>;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  std::array<Director, 4> Timelines() const;
  void List(const Director& timeline);
  void Pop();
  void OnTimelineStopped(engine::PlayableDirector& timeline);
  bool IsClearerBlending() const { return ClearerAnimator_ && ClearerAnimator_->IsInTransition(0); }
  void HideFallenPieces() const;

  Ref<Object> Clearer_;
  bool UsePartner_ = false;
  Ref<DobutsuShogiView> View_;
  Ref<PortableObject> PieceBox_;
  Director ClearStartTimeline_, Clear1PTimeline_, Clear2PTimeline_, ClearBoardTimeline_;

  bool IsFinished_ = false;
  Ref<engine::Animator> ClearerAnimator_;
  Ref<SkeletonRoot> ClearerSkeletonRoot_;
  std::deque<Director> PlayDirectors_;  // still to play
  bool IsWaitTransition_ = false;
};

}  // namespace game::DobutsuShogi
