#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"
#include "game/stage/battle/phantom.h"
#include "game/stage/battle/phantom_battle_action_controller.h"

namespace game {

/// Runs the phases of the battle one after the other, and keeps the player's pointer from the first to the
/// last. What happens in a phase, and what follows a failure, is up to that phase's timelines and machines.
class PhantomBattleManager : public engine::Component {
 public:
  static constexpr std::string_view PhantomFaceBoneName = "SKLq_C_Head";
  static constexpr std::string_view PhantomAttachBoneName = "SKLq_C_move_set";
  static constexpr std::string_view PhantomChokeBoneName = "SKLq_R_weapon";
  // What every phase's timelines find in their name tables. The first is also a variable of its machines.
  static constexpr std::string_view PhantomAnimatorGraphResolverName = "PHANTOM_ANIMATOR";
  static constexpr std::string_view PhantomAttachBoneGraphResolverName = "PHANTOM_ATTACH_BONE";
  static constexpr std::string_view PhantomChokeBoneGraphResolverName = "PHANTOM_CHOKE_BONE";
  static constexpr std::string_view PhantomIKManagerGraphResolverName = "PHANTOM_IK";

  struct EventPhase {
    static void Describe(engine::Fields<EventPhase>& fields);

    /// Activates the first timeline player, which must play on activation.
    void Start() const;
    /// Deactivates all of the phase's players and machines.
    void Stop() const;

    std::vector<Ref<engine::PlayableDirector>> Directors;
    std::vector<Ref<engine::LevelFsm>> FsmList;
  };

  static void Describe(engine::Fields<PhantomBattleManager>& fields);

  void StartEvent();
  /// Only for the running phase.
  void SetSuccess(int32_t phase_no);
  /// The number of phases once the last has succeeded.
  int32_t CurrentPhaseNo() const { return CurrentPhaseNo_; }

 private:
  void OnStart() override;
  void OnDestroy() override;

  void PreparePhantom();
  void PrepareDirector(engine::PlayableDirector& director) const;
  void PrepareFsm(engine::LevelFsm& fsm) const;
  /// Null past the last.
  const EventPhase* CurrentPhase() const;

  Ref<Phantom> Phantom_;
  std::shared_ptr<engine::AnimatorController> PhantomAnimator_;
  Ref<engine::Collider> PhantomFaceCollider_;
  std::vector<EventPhase> Phases_;

  int32_t CurrentPhaseNo_ = 0;
  std::vector<Ref<PhantomBattle_ActionController>> Controllers_;  // those that it added
};

}  // namespace game
