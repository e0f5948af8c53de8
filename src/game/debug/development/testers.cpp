/*
 * Holds three independent testers that share no state. The first copies the look solver's targets
 * onto markers in every late update, the second plays lip-sync data on request, and the third
 * waits for a press and then changes the area once. References and managers that may be absent are
 * checked before use.
 */
#include "game/debug/development/testers.h"

#include "engine/xr/headset.h"
#include "game/body/look/advanced_look_at_ik.h"
#include "game/flow/areas/game_manager.h"
#include "game/flow/areas/game_utils.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/sound/sound_manager.h"
#include "game/frame/vr/vr_controller.h"

namespace game {

void SmoothLookAtTester::Describe(engine::Fields<SmoothLookAtTester>& fields) {
  fields.Add("_IKManager", &SmoothLookAtTester::IKManager_);
  fields.Add("_LookPointBody", &SmoothLookAtTester::LookPointBody_);
  fields.Add("_LookPointHead", &SmoothLookAtTester::LookPointHead_);
  fields.Add("_LookPointEyes", &SmoothLookAtTester::LookPointEyes_);
  fields.Add("_Offset", &SmoothLookAtTester::Offset_);
  fields.Add("LookObjects", &SmoothLookAtTester::LookObjects_);
}

void SmoothLookAtTester::OnLateUpdate() {
  const Ref<AdvancedLookAtIK> look = IKManager_ ? IKManager_->LookAtIK() : nullptr;
  if (!look) return;
  // A marker that is not set is skipped and the others still follow. A weight of 0.5 gives a scale
  // of 0.1, and at weight 0 the marker shrinks to nothing.
  const auto mark = [](Ref<Object> marker, Vector3 position, float weight) {
    if (!marker) return;
    marker->SetPosition(position);
    marker->SetLocalScale(Vector3(0.2f * weight));
  };
  const IKSolverAdvancedLookAt& solver = look->Solver;
  mark(LookPointBody_, solver.BodyIKPosition, solver.BodyIKPositionWeight);
  mark(LookPointHead_, solver.HeadIKPosition, solver.HeadIKPositionWeight);
  mark(LookPointEyes_, solver.EyesIKPosition, solver.EyesIKPositionWeight);
}

void TestLipSync::Describe(engine::Fields<TestLipSync>& fields) {
  fields.Add("_LipSyncData", &TestLipSync::LipSyncData_);
  fields.Add("_PartnerModel", &TestLipSync::PartnerModel_);
  fields.Handler("Play", &TestLipSync::Play);
}

void TestLipSync::OnStart() {
  if (PartnerModel_) LipSync_ = PartnerModel_->GetComponent<engine::PhonemeLipSync>();
}

void TestLipSync::Play(int32_t data_index) {
  // LipSync_ is found in OnStart, so an earlier call ends in the warning too. With three entries,
  // 0 to 2 are played, while -1 and 3 are only logged.
  if (!LipSync_ || data_index < 0 || data_index >= std::ssize(LipSyncData_)) {
    return Log::Warning("{0}: cannot play lip-sync data {1}", Name(), data_index);
  }
  LipSync_->Play(LipSyncData_[data_index]);
}

void TestTitleScene::OnStart() {
  if (GameManager::IsExists()) GameManager::Instance()->PlayBGM("TitleAmbient", 1, true, 2);
}

void TestTitleScene::OnUpdate() {
  const auto controller = VRController::Ready();
  // The key works even when no controller is ready.
  const bool is_pressed = (controller && controller->RightActionButtonPressed()) ||
                          engine::Global<engine::Headset>().IsKeyHeld(engine::Key::Return);
  if (HasBegun_ || !is_pressed) return;
  // The current slot is reset before the area change, so that the new area does not start from the
  // old record.
  if (UserData* const slot = SaveDataManager::CurrentUserData()) slot->Reset();
  if (SoundManager::IsExists()) SoundManager::Instance()->Play2D("TittleButton");
  GameUtils::ChangeAreaByAreaName(StartAreaName_, Color::Black, true);
  // A press can last for many frames. This flag keeps the later ones from resetting the slot and
  // changing the area again.
  HasBegun_ = true;
}

}  // namespace game
