/*
 * Tests when a walking figure sounds a footstep and when its feet report a swing. The fixture
 * loads two floors and a walker, feeds it steps either as animation events or as values of an
 * animator parameter, and then compares the sounds that play. The pose checker is tested without
 * sound, on a posed figure whose feet follow a formula.
 */
#include "engine/fsm/level_fsm.h"
#include "game/body/feet/foot_pose_checker.h"
#include "game/body/feet/footstep.h"
#include "posed_figure.h"
#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class Footsteps : public testing::Test {
 protected:
  Footsteps() {
    Rig.Game.Load(R"(
- {name: Carpet, position: [0, -0.5, 0], components: [BoxCollider, FloorProperty: {_FloorMaterial: Carpet}]}
- {name: Metal, position: [2, -0.5, 0], components: [BoxCollider, FloorProperty: {_FloorMaterial: Metal}]}
- name: Walker
  components:
    - Footstep:
        _DefaultFootstepSEID: Long
        _FootstepList:
          - {FloorMaterial: Carpet, SoundId: Step1}
          - {FloorMaterial: Carpet, SoundId: Step2}
          - {FloorMaterial: Metal, SoundId: ""}
  children:
    - name: Model
      components: [Animator: {controller: {parameters: {Common_Footstep: Float}}}, AnimationEventListener]
- {name: Other, position: [2, 0, 0], components: [Animator, AnimationEventListener]}
)");
    Steps = Rig.Game.Find<Footstep>("Walker");
  }

  // Runs one frame after the event, so a test can read the playing sounds straight afterwards.
  void Event(const std::string& name, std::string_view model = "Model") {
    Rig.Game.Find<AnimationEventListener>(model)->OnEvent(name);
    Rig.Game.Step();
  }
  void Curve(std::initializer_list<float> values) {
    for (const float value : values) {
      Rig.Game.Find<engine::Animator>("Model")->SetFloat("Common_Footstep", value);
      Rig.Game.Run(0.2s);
    }
  }

  SoundRig Rig;
  Ref<Footstep> Steps;
};

TEST_F(Footsteps, TheFloorChoosesTheSoundAndAStepRightAfterAnotherIsDropped) {
  EXPECT_EQ(Rig.Game.Log().Count("WalkerのFootstepコンポーネント"), 2);
  Event("FootstepL");
  Rig.Game.Run(0.1s);
  Event("FootstepR");
  EXPECT_THAT(PlayingSounds(), ElementsAre("Step1"));

  Rig.Game.Run(0.1s);
  const Ref<Object> other = Rig.Game.Find("Other");
  Steps->SetReferences(other, other, other->GetComponent<engine::Animator>());
  Event("FootstepR");
  EXPECT_EQ(PlayingSounds().size(), 1u) << "the old model is no longer heard";
  // Other stands at x = 2, over the Metal floor, and gets the default sound there.
  Event("FootstepR", "Other");
  EXPECT_THAT(PlayingSounds(), testing::UnorderedElementsAre("Step1", "Long"));
}

TEST_F(Footsteps, TheCurveMustCalmDownBetweenSteps) {
  Curve({0, 0.2f});
  EXPECT_THAT(PlayingSounds(), IsEmpty());
  // The rise to 0.5 gives one step. The fall to 0.2 is not deep enough to arm the next, so 0.6
  // stays silent; after 0.1, a value of 0.33 is enough.
  Curve({0.35f, 0.5f, 0.2f, 0.6f});
  EXPECT_EQ(PlayingSounds().size(), 1u);
  Curve({0.1f, 0.33f});
  EXPECT_EQ(PlayingSounds().size(), 2u);
}

TEST_F(Footsteps, NoneSoundsLateAfterBeingSwitchedOff) {
  Rig.Game.Load(R"(
- name: Logic
  components: [LevelFsm: {variables: {object Her: null}, states: {Hush: {do: [EnableFootstep: {TargetFootstepObject: $Her}]}}}]
)");
  Rig.Game.Find<engine::LevelFsm>("Logic")->Variables().Set("Her", Rig.Game.Find("Walker"));
  Rig.Game.Step();
  ASSERT_FALSE(Steps->IsEnabled());
  Event("FootstepL");
  Curve({0.5f});
  Steps->SetEnabled(true);
  // The parameter was already high while the component was off, so 0.9 is no new step. It has to
  // fall first, as it does with the 0 below.
  Curve({0.9f});
  EXPECT_THAT(PlayingSounds(), IsEmpty());
  Curve({0, 1});
  EXPECT_EQ(PlayingSounds().size(), 1u);
}

TEST(FootPoseChecker, ReportsEachSwingOnceAsItPassesTheOtherFoot) {
  PosedFigure figure;
  figure.IK->RigIK()->SetEnabled(false);
  const Ref<Object> left = figure.Game.Find("LeftFoot"), right = figure.Game.Find("RightFoot");
  FootPoseChecker checker;
  checker.Initialize(*figure.IK);

  std::vector<std::pair<int, FootPose>> reports;
  for (int frame = 0; frame < 100; ++frame) {
    // Twenty frames standing, then a stride of forty for each foot.
    const float swing = std::max(frame - 20, 0) * engine::Pi / 40 + 0.02f;
    // The left foot moves from -0.3 to 0.3 while lifted, and the right one mirrors it. At frame 40
    // the angle is Pi / 2 + 0.02, which puts the left foot at 0.006, just past the other; at frame
    // 80 the right foot is there. The added 0.02 keeps the feet from being exactly level on those
    // frames.
    const float ahead = -0.3f * std::cos(swing), lift = 0.1f * std::sin(swing);
    left->SetPosition({-0.1f, 0.1f + std::max(lift, 0.0f), ahead});
    right->SetPosition({0.1f, 0.1f + std::max(-lift, 0.0f), -ahead});
    if (frame == 0) checker.Reset();
    figure.Game.Step();
    checker.Update();
    EXPECT_EQ(checker.IsGoodToTransit(), checker.GetFootPose() != FootPose::None);
    if (checker.IsGoodToTransit()) reports.emplace_back(frame, checker.GetFootPose());
  }
  using enum FootPose;
  EXPECT_EQ(reports,
            (decltype(reports){{40, LeftFootUp}, {41, LeftFootUp}, {80, RightFootUp}, {81, RightFootUp}}));
}

}  // namespace
}  // namespace game
