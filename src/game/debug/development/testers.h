// Small components for trying things out in a scene of one's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/phoneme_lip_sync.h"
#include "game/body/ik/ik_manager.h"

namespace game {

/// Puts three markers where the body, the head and the eyes look; each is as large as its weight.
class SmoothLookAtTester : public engine::Component {
 public:
  static void Describe(engine::Fields<SmoothLookAtTester>& fields);

  Ref<IKManager> GetIKManager() const { return IKManager_; }

 private:
  void OnLateUpdate() override;

  Ref<IKManager> IKManager_;
  Ref<Object> LookPointBody_, LookPointHead_, LookPointEyes_;
  Vector3 Offset_;
  std::vector<Ref<Object>> LookObjects_;
};

/// Plays lip-sync data on a model.
class TestLipSync : public engine::Component {
 public:
  static void Describe(engine::Fields<TestLipSync>& fields);

  void Play(int32_t data_index);

 private:
  void OnStart() override;

  std::vector<std::shared_ptr<engine::LipSyncData>> LipSyncData_;
  Ref<Object> PartnerModel_;
  Ref<engine::PhonemeLipSync> LipSync_;
};

/// A title with no menu: the switch or Return starts a new game in one area.
class TestTitleScene : public engine::Component {
 public:
  static void Describe(engine::Fields<TestTitleScene>& fields) {
    fields.Add("StartAreaName", &TestTitleScene::StartAreaName_);
  }

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::string StartAreaName_;
  bool HasBegun_ = false;
};

}  // namespace game
