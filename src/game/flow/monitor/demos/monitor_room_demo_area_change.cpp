/*
 * Runs the stay between two areas as one coroutine: wait for the partner to be idle, hand the exit
 * to the room, play the chair sound, then start the ambience and the push animation. The timeline
 * starts once the animator has settled in the push state, and until it stops the player's object
 * is placed ahead of the partner every frame. Afterwards the animation flag is cleared, the
 * ambience fades and the demo ends itself.
 */
#include "game/flow/monitor/demos/monitor_room_demo_area_change.h"

#include "engine/animation/animator.h"
#include "game/flow/areas/room.h"
#include "game/partner/partner.h"
#include "game/player/player.h"

namespace game {
namespace {

using engine::NextFrame;

constexpr auto HashChairPushMoveState = engine::StringToHash("ChairPushMove");
constexpr auto HashChairPushMoveParam = engine::StringToHash("ChairPushMove");

constexpr float LongestWaitForIdle = 1;  // seconds
constexpr float ChairSoundTime = 1.2f;
constexpr float ChairDistance = 0.75f;  // metres ahead of her

// Without a partner this ends at once. A motion that does not return to idle in time costs a
// warning, not the demo: with frames of 0.25 s it gives up after the fourth.
engine::Sequence CoWaitForIdle() {
  float elapsed = 0;
  while (Partner::IsExists() && !Partner::Instance()->IsIdleMotion(false)) {
    co_await NextFrame();
    elapsed += Time::Delta();
    if (elapsed >= LongestWaitForIdle) {
      co_return Log::Warning("モニタールームデモ：リラのモーションがアイドルに戻っていません！");
    }
  }
}

// A state still being blended does not count, so the timeline cannot start halfway through the
// transition.
bool IsPushing(const engine::Animator& animator) {
  return !animator.IsInTransition(0) &&
         animator.GetCurrentStateInfo(0).ShortNameHash == HashChairPushMoveState;
}

// With the partner at z = 2 facing +z, the player lands at z = 2.75 with the same rotation.
void KeepChairAhead() {
  if (!Partner::IsExists() || !Player::IsExists()) return;
  const Object& partner = Partner::Instance()->Owner();
  Player::Instance()->Owner().SetPositionAndRotation(partner.Position() + ChairDistance * partner.Forward(),
                                                     partner.Rotation());
}

}  // namespace

void MonitorRoomDemoAreaChange::Param::Release() {
  MonitorRoomDemoParam::Release();
  CurrentRoom = nullptr;
}

void MonitorRoomDemoAreaChange::Play(const MonitorRoomDemoParam* param_base, MonitorRoom& /*monitor_room*/) {
  const auto* const param = dynamic_cast<const Param*>(param_base);
  if (!param) return End();
  Owner().SetActive(true);
  // The room and the exit number are copied into the coroutine, so releasing the parameter during
  // the demo does not disturb it.
  Run(CoDemo(param->CurrentRoom, param->ExitNo));
}

engine::Sequence MonitorRoomDemoAreaChange::CoDemo(Ref<Room> current_room, int32_t exit_no) {
  co_await CoWaitForIdle();
  if (current_room) current_room->SetupExitCutscene(exit_no);
  if (SoundManager::IsExists()) SoundManager::Instance()->Play2D("PlayerWheelChair");
  co_await engine::Seconds(ChairSoundTime);

  StartAmbience("EnvSoundMonitorRoom", EnvSoundFadeInTime);
  const Ref<engine::Animator> animator = Partner::IsExists() ? Partner::Instance()->GetAnimator() : nullptr;
  if (animator) animator->SetBool(HashChairPushMoveParam, true);
  // Gives the animator at least one frame to act on the flag before it is asked; without an
  // animator that one frame is the whole wait.
  do {
    co_await NextFrame();
  } while (animator && !IsPushing(*animator));

  PlayTimeline();
  while (!IsStopped()) {
    KeepChairAhead();
    co_await NextFrame();
  }

  if (animator) animator->SetBool(HashChairPushMoveParam, false);
  StopAmbience(EnvSoundFadeOutTime);
  End();
}

}  // namespace game
