// Settings for tools that work on a scene while it is being edited. In the game they only hold their data.
#pragma once

#include <string>
#include <vector>

#include "game/player/body/player_patient.h"
#include "game/shogi/table/dobutsu_shogi_view.h"
#include "game/shogi/table/piece_object.h"

namespace game {

/// The set-up of a scene for motion capture. It removes itself from the game.
class MocapAssistant : public engine::Component {
 public:
  // None is the default of Mode_, and the other three values share their names with the rig and
  // entry pairs below. No method of this class reads the mode, so OnCreate and OnStart act alike
  // in all four.
  enum class MocapMode { None, Partner, Phantom, Male };

  // The keys are strings of their own, with the underscore in front where the members carry it
  // behind. Renaming a member leaves its key as it was.
  static void Describe(engine::Fields<MocapAssistant>& fields) {
    fields.Add("_Mode", &MocapAssistant::Mode_);
    fields.Add("_PartnerRig", &MocapAssistant::PartnerRig_);
    fields.Add("_PartnerEntry", &MocapAssistant::PartnerEntry_);
    fields.Add("_PhantomRig", &MocapAssistant::PhantomRig_);
    fields.Add("_PhantomEntry", &MocapAssistant::PhantomEntry_);
    fields.Add("_MaleRig", &MocapAssistant::MaleRig_);
    fields.Add("_MaleEntry", &MocapAssistant::MaleEntry_);
    fields.Add("_SceneSettings", &MocapAssistant::SceneSettings_);
    fields.Add("_PhantomMeshRoot", &MocapAssistant::PhantomMeshRoot_);
    fields.Add("_MaleMeshRoot", &MocapAssistant::MaleMeshRoot_);
  }

 private:
  // The settings are a separate object, so destroying the owner need not take them along. Switched
  // off here, they stay inactive after this component has gone.
  void OnCreate() override {
    if (SceneSettings_) SceneSettings_->SetActive(false);
  }
  // The whole object goes, together with its other components, so nothing that the game needs may
  // share it.
  void OnStart() override { Owner().Destroy(); }

  MocapMode Mode_ = MocapMode::None;
  Ref<Object> PartnerRig_, PartnerEntry_;
  Ref<Object> PhantomRig_, PhantomEntry_;
  Ref<Object> MaleRig_, MaleEntry_;
  Ref<Object> SceneSettings_;
  Ref<Object> PhantomMeshRoot_, MaleMeshRoot_;
};

/// A distance to read off.
class MeasureDistanceTool : public engine::Component {
 public:
  static void Describe(engine::Fields<MeasureDistanceTool>& fields) {
    fields.Add("_Target", &MeasureDistanceTool::Target_);
    fields.Add("_IgnoreHeight", &MeasureDistanceTool::IgnoreHeight_);
    fields.Add("_Distance", &MeasureDistanceTool::Distance_);
  }

 private:
  Ref<Object> Target_;
  bool IgnoreHeight_ = false;
  // A result kept beside its settings. No method here computes it, so it holds the value it was
  // given, or else 0.
  float Distance_ = 0;
};

/// A pose taken from the player's second body.
class PlayerPatientDebugTool : public engine::Component {
 public:
  // It describes itself, since the tool's own Describe names only the list and not what an entry
  // holds.
  struct ExtractInfo {
    static void Describe(engine::Fields<ExtractInfo>& fields) {
      fields.Add("Target", &ExtractInfo::Target);
      fields.Add("LocalPosition", &ExtractInfo::LocalPosition);
      fields.Add("LocalEulerAngles", &ExtractInfo::LocalEulerAngles);
      fields.Add("LocalScale", &ExtractInfo::LocalScale);
      fields.Add("ParentName", &ExtractInfo::ParentName);
    }

    Ref<Object> Target;
    // These are local values, so they can be applied again only under the same parent. ParentName
    // records that parent as text and keeps no reference to it.
    Vector3 LocalPosition, LocalEulerAngles, LocalScale;
    std::string ParentName;
  };

  static void Describe(engine::Fields<PlayerPatientDebugTool>& fields) {
    fields.Add("_Patient", &PlayerPatientDebugTool::Patient_);
    fields.Add("_ExtractInfoList", &PlayerPatientDebugTool::ExtractInfoList_);
  }

 private:
  Ref<PlayerPatient> Patient_;
  std::vector<ExtractInfo> ExtractInfoList_;
};

/// The bounds of the positions on which the clearing of the shogi table is tried out.
class DobutsuShogiCleanTester : public engine::Component {
 public:
  static void Describe(engine::Fields<DobutsuShogiCleanTester>& fields) {
    fields.Add("_View", &DobutsuShogiCleanTester::View_);
    fields.Add("_AllPieces", &DobutsuShogiCleanTester::AllPieces_);
    fields.Add("_Player1MinCaptured", &DobutsuShogiCleanTester::Player1MinCaptured_);
    fields.Add("_Player1MaxCaptured", &DobutsuShogiCleanTester::Player1MaxCaptured_);
    fields.Add("_Player2MinCaptured", &DobutsuShogiCleanTester::Player2MinCaptured_);
    fields.Add("_Player2MaxCaptured", &DobutsuShogiCleanTester::Player2MaxCaptured_);
  }

 private:
  Ref<DobutsuShogi::DobutsuShogiView> View_;
  std::vector<Ref<DobutsuShogi::PieceObject>> AllPieces_;
  // Each player has a separate pair of bounds, from 1 to 7 by default. No order between minimum
  // and maximum is enforced here.
  int32_t Player1MinCaptured_ = 1, Player1MaxCaptured_ = 7;
  int32_t Player2MinCaptured_ = 1, Player2MaxCaptured_ = 7;
};

}  // namespace game
