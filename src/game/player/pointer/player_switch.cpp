/*
 * Turns the pointer's charge into a meter angle, a backlight parameter and sounds. The caller
 * passes in the rate and the moments at which charging starts and ends, so no charge is stored
 * here. What is kept is the enabled flag, which filters out repeated calls, and the poses taken at
 * creation, which ResetPhysics restores.
 */
#include "game/player/pointer/player_switch.h"

#include <utility>

#include "engine/animation/animator.h"
#include "game/frame/sound/sound_agent.h"
#include "game/player/player_sound.h"

namespace game {
namespace {

constexpr float MeterEmptyAngle = -90;
constexpr float MeterFullAngle = 90;
constexpr int32_t HashParamBacklight = engine::StringToHash("Backlight");

}  // namespace

void PlayerSwitch::Describe(engine::Fields<PlayerSwitch>& fields) {
  fields.Add("_Meter", &PlayerSwitch::Meter_);
  fields.Add("_Animator", &PlayerSwitch::Animator_);
  fields.Add("_Rigidbodies", &PlayerSwitch::Rigidbodies_);
  fields.Add("_SoundAgent", &PlayerSwitch::SoundAgent_);
}

void PlayerSwitch::OnCreate() {
  for (const Ref<engine::Rigidbody>& body : Rigidbodies_) {
    // Empty entries are dropped here, so ResetPhysics needs no test.
    if (body) InitialPoses_.emplace_back(*body);
  }
}

void PlayerSwitch::SetMeter(float rate, bool cool_time_started, bool full_charged, bool enable_se) {
  if (enable_se && cool_time_started) PlaySoundAt(Owner(), "PlayerPointerCharge");
  if (enable_se && full_charged) PlaySoundAt(Owner(), "PlayerPointerReady");
  if (!Meter_) return;
  const Vector3 angles = Meter_->LocalEulerAngles();
  // Rate 0.25 gives -45 degrees, and 0.5 stands at 0. The other two angles are kept.
  Meter_->SetLocalEulerAngles({angles.x, engine::Lerp(MeterEmptyAngle, MeterFullAngle, rate), angles.z});
}

void PlayerSwitch::SetBacklight(float rate) {
  if (Animator_ && Animator_->Owner().IsActiveInHierarchy()) Animator_->SetFloat(HashParamBacklight, rate);
}

void PlayerSwitch::SetEnable(bool is_enabled, bool play_se) {
  // Repeating the current setting does nothing, not even stop a sound.
  if (std::exchange(IsEnable_, is_enabled) == is_enabled) return;
  if (!play_se) {
    // A silent change also cuts off what the switch's own source is playing. Disabling with sound
    // on leaves it running.
    StopSE();
  } else if (is_enabled) {
    PlaySE("PlayerSwitchAvailable", 1);
    PlaySoundAt(Owner(), "PlayerSwitchAvailable01");
  }
}

void PlayerSwitch::PlaySE(std::string_view id, float volume) {
  if (SoundAgent_) SoundAgent_->Play3D(id, volume);
}

void PlayerSwitch::StopSE() {
  if (SoundAgent_) SoundAgent_->Stop(0);
}

void PlayerSwitch::ResetPhysics() {
  for (const StartPose& pose : InitialPoses_) pose.Restore();
}

}  // namespace game
