/*
 * Keeps the name of a state in a variable of the machine itself: RPABeginAction writes it,
 * RPAEndAction empties it and CheckpointRollback switches to it. One Rollbacks object, shared by
 * all machines, holds back a second switch within a frame.
 */
#include "game/partner/requests/checkpoint.h"

#include <algorithm>

#include "engine/fsm/level_fsm.h"
#include "game/frame/prelude.h"

namespace game {
namespace {

/// The machines that have gone back in the present frame.
class Rollbacks {
 public:
  /// False when it is among them already.
  bool Add(engine::LevelFsm& fsm) {
    // The exchange stores the present frame and yields the one before: if the last call came in
    // frame 120 and this is 121, the list is out of date and is emptied.
    if (std::exchange(Frame_, Time::FrameCount()) != Time::FrameCount()) Machines_.clear();
    if (std::ranges::any_of(Machines_, [&fsm](const auto& machine) { return machine == &fsm; })) return false;
    Machines_.emplace_back(fsm);
    return true;
  }

 private:
  int32_t Frame_ = 0;
  std::vector<Ref<engine::LevelFsm>> Machines_;
};

std::string* FindCheckpoint(engine::LevelFsm& fsm) {
  return fsm.Variables().Find<std::string>(CheckPointVarName);
}

}  // namespace

void CheckpointRollback(engine::LevelFsm& fsm) {
  // A machine held back here stays in its state, so the caller has to try again in a later frame,
  // as PartnerRequest::Poll does.
  if (!engine::Global<Rollbacks>().Add(fsm)) return;
  const std::string* const checkpoint = FindCheckpoint(fsm);
  if (checkpoint && !checkpoint->empty()) return fsm.SetState(*checkpoint);
  Log::Info("{0} {1} RPAチェックポイント RPACheckPoint が設定されてない。スタートステート {2} へ遷移する。",
            fsm.Name(), fsm.ActiveStateName(), fsm.StartStateName());
  fsm.SetState(fsm.StartStateName());
}

void RPABeginAction::Act() {
  // Looked up before Set creates the variable, or the warning could not appear.
  if (!FindCheckpoint(Fsm())) {
    Log::Warning("{0} {1}: Fsm変数「RPACheckPoint」がないので、作成する【非推奨】", OwnerName(),
                 Fsm().FsmName());
  }
  Fsm().Variables().Set(CheckPointVarName, StateName());
}

void RPAEndAction::Act() {
  // Empties the text but keeps the variable, so that the next RPABeginAction finds it.
  if (std::string* const checkpoint = FindCheckpoint(Fsm())) checkpoint->clear();
}

}  // namespace game
