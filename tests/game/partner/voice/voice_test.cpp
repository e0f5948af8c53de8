/*
 * Plays voice lines through the partner's VocalizationController and checks that her lips move as
 * each line asks, that each line's callback comes once, and that pauses and interruptions leave
 * nothing running. The fixture records the gap between her closed lips, and later openings are
 * measured against it. Finished callbacks append line ids to a shared list, so its order shows
 * when each line ended. The last tests repeat this on her other model and from level logic.
 */
#include <gmock/gmock.h>

#include "game/partner/gaze/gaze_room.h"
#include "game/partner/voice/vocalization_controller.h"
#include "support/boot.h"
#include "support/hearing.h"
#include "support/pictures.h"

namespace {

using namespace game;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

class Speech : public testing::Test, public GazeRoom {
 protected:
  // ShutGap is measured only after half a second of running, when her face has settled. Every
  // Opening() is relative to it, so it must be taken before a line is played.
  Speech() {
    StartFramework(Game);
    Game.Run(0.5s);
    ShutGap = Gap();
  }

  // Searches below Partner/Model; the test that swaps her model looks up its lip through
  // CurrentModelBinding instead.
  Ref<Object> Bone(std::string_view name) const { return Game.Find("Partner/Model")->FindRecursive(name); }
  float Gap() const {
    return engine::Distance(Bone("SKLq_C_UpperLip")->Position(), Bone("SKLq_C_LowerLip")->Position());
  }
  /// Millimetres by which her lips have parted.
  float Opening() const { return (Gap() - ShutGap) * 1000; }
  // The predicate records the maximum and then yields false through the comma operator, so
  // RunUntil uses up the whole duration. Its result says nothing and is dropped.
  float WidestOpening(Duration duration) {
    float widest = 0;
    std::ignore = Game.RunUntil([&] { return widest = std::max(widest, Opening()), false; }, duration);
    return widest;
  }
  // The id is captured by value, because the callback runs after the caller's string may be gone.
  void Say(const std::string& id) {
    Voice->PlayVoice(id, 1, [this, id] { Finished.push_back(id); });
  }

  // These initialisers run after the base classes are built and before the constructor body, so
  // they need Lirra but cannot count on the framework having started.
  Ref<VocalizationController> Voice = Lirra->GetVocalizationController();
  Ref<LipSyncHelper> Lips = Lirra->LipSync();
  Ref<engine::Animator> Animator = Lirra->GetAnimator();
  float ShutGap = 0;
  std::vector<std::string> Finished;
};

TEST_F(Speech, HerLipsMoveAsEachRowAsksAndThenClose) {
  struct Case {
    std::string Id;
    float Least, Most;
  };
  // Bounds are in millimetres. VoiceHum must keep her mouth shut, while VoiceThink01 may open it
  // less than the greeting. The two waits of 1.6 and 1.5 seconds must outlast each line, or the
  // list at the end would lack an id.
  for (const auto& [id, least, most] : {Case{"VoiceGreet01", 8, 25}, Case{"VoiceHappy02", 3, 25},
                                        Case{"VoiceThink01", 1, 9}, Case{"VoiceHum", 0, 0.1f}}) {
    Say(id);
    EXPECT_THAT(WidestOpening(1.6s), testing::AllOf(testing::Ge(least), testing::Le(most))) << id;
    Game.Run(1.5s);
    EXPECT_NEAR(Opening(), 0, 0.1f) << id;
  }
  EXPECT_THAT(Finished, ElementsAre("VoiceGreet01", "VoiceHappy02", "VoiceThink01", "VoiceHum"));
}

TEST_F(Speech, CanBeSeenOnHerFace) {
  Game.Load("- {rotation: [25, 170, 0], components: [Light: {type: Directional}]}");
  // The mouth's position is taken once, while she is silent, so both pictures sample the same
  // point 5 mm below it.
  const Vector3 mouth = Bone("SKLq_C_Mouth")->Position(), camera = mouth + Vector3(0, 0.05f, 0.6f);
  const PictureOptions close_up{.Width = 480, .Height = 480, .FieldOfView = 30};
  const auto lips = [&](std::string_view name) {
    return Brightness(TakePicture(name, camera, mouth, close_up).At(mouth - Vector3(0, 0.005f, 0)));
  };
  const float shut = lips("lirra-silent");
  Say("VoiceFarewell");
  ASSERT_TRUE(Game.RunUntil([this] { return Opening() > 14; }, 3s));
  // Parted lips show the dark inside of the mouth at that point, which must be more than 0.1
  // darker than the closed lips.
  EXPECT_LT(lips("lirra-speaking"), shut - 0.1f);
}

TEST_F(Speech, EveryLineFinishesExactlyOnce) {
  Say("VoiceFarewell");
  Game.Step(5);
  Say("VoiceGreet02");
  // The interrupted line is reported within the second PlayVoice call, without another frame.
  EXPECT_THAT(Finished, ElementsAre("VoiceFarewell"));
  EXPECT_THAT(PlayingSounds(), ElementsAre(HasSubstr("VoiceGreet02")));
  EXPECT_FALSE(Animator->Owner().GetComponent<engine::PhonemeLipSync>()->IsPlaying());

  Voice->StopVoice();
  // A second stop finds nothing to end and must not report VoiceGreet02 again.
  Voice->StopVoice();
  Say("NoSuchLine");
  // An unknown line is finished as well, so that a waiting caller is not left hanging, but not
  // from inside PlayVoice: the count is still 2 here and becomes 3 within the next frames.
  EXPECT_EQ(Finished.size(), 2u);
  Game.Step(3);
  EXPECT_THAT(Finished, ElementsAre("VoiceFarewell", "VoiceGreet02", "NoSuchLine"));
}

TEST_F(Speech, APauseDoesNotEndTheLine) {
  Say("VoiceGreet02");
  Game.Pause();
  Game.Run(3s);
  EXPECT_TRUE(Voice->IsPlaying());
  EXPECT_TRUE(Finished.empty());
}

TEST_F(Speech, ARunningMouthKeepsItsSetUntilALineOrAStopEndsIt) {
  Say("VoiceGreet02");
  Say("VoiceThink01");
  // VoiceThink01 would use set 1, but her mouth is already moving with set 0 and keeps it. Only
  // after VoiceHum has stopped the lips does the same line get its own set.
  EXPECT_EQ(Animator->GetInteger("Common_LipMotionSet"), 0);
  Say("VoiceHum");
  EXPECT_FALSE(Lips->IsActive());
  Say("VoiceThink01");
  EXPECT_EQ(Animator->GetInteger("Common_LipMotionSet"), 1);
  Voice->StopVoice();
  EXPECT_FALSE(Lips->IsActive());
}

TEST_F(Speech, ALineStartedByTheLastOnesCallbackMovesHerMouth) {
  Voice->PlayVoice("VoiceYes02", 1, [this] { Finished.emplace_back("first"), Say("VoiceNo02"); });
  ASSERT_TRUE(Game.RunUntil([this] { return !Finished.empty(); }));
  // The ending of the first line must not close the mouth that its callback has just set moving
  // for the second.
  EXPECT_TRUE(Lips->IsActive());
  EXPECT_TRUE(Game.RunUntil([this] { return Finished.size() == 2; }));
}

TEST_F(Speech, PhonemeDataIsStretchedToItsClip) {
  const auto data = engine::Load<engine::LipSyncData>("Sound/LipSync/VoiceYes01");
  // The absurd length is written into the loaded data, which is the same instance that playback
  // uses. Playing the line must overwrite it with the length of the clip.
  data->Length = 99;
  Say("VoiceYes01");
  EXPECT_FLOAT_EQ(data->Length, data->Clip->Length());
}

TEST_F(Speech, NoVowelComesTwiceRunningNorAFirst) {
  const std::string names[] = {"Common_Lip_A", "Common_Lip_I", "Common_Lip_U", "Common_Lip_E",
                               "Common_Lip_O"};
  // Seeded with the index of "A", so that an A as the first real pulse would be an adjacent pair
  // and fail the check below.
  std::vector<size_t> pulses = {0};
  std::array<float, 5> before{};
  Lips->ChangeIsActive(true);
  for (int frame = 0; frame < 20 * Time::FramesPerSecond; ++frame) {
    Game.Step();
    for (size_t i = 0; i < before.size(); ++i) {
      const float value = Animator->GetFloat(names[i]);
      // Counts a pulse only on the way up through 0.9: going from 0.85 to 0.95 adds one, staying
      // at 0.95 in the next frame adds none.
      if (before[i] < 0.9f && value >= 0.9f) pulses.push_back(i);
      before[i] = value;
    }
  }
  // Twenty seconds at 0.35 seconds a pulse make about 57, so 52 to 63 entries pass, the seed
  // included.
  EXPECT_NEAR(static_cast<double>(pulses.size()), 20 / 0.35, 6);
  EXPECT_EQ(std::ranges::adjacent_find(pulses), pulses.end());
  EXPECT_EQ(Animator->GetLayerWeight(Animator->GetLayerIndex("Lip Layer")), 0.75f);
}

TEST_F(Speech, ACycleOfNoLengthIsOverAtOnceEvenWhilePaused) {
  *Lips->GetTypeInfo()->FindField("_LipCycleTime")->As<float>(engine::Whole(*Lips)) = 0;
  Game.Pause();
  Game.Step();
  Lips->ChangeIsActive(true);
  Game.Step(3);
  Game.Resume();
  EXPECT_LT(WidestOpening(1s), 0.1f);
  // Needs its own check, since std::max(widest, NaN) keeps `widest` and WidestOpening would hide a
  // gap that is not a number.
  EXPECT_FALSE(std::isnan(Opening()));
}

TEST_F(Speech, TheEndingModelSpeaksToo) {
  Lirra->SetModelBinding(PartnerModelBinding::ModelType::Ending);
  Game.Step(2);
  // The bone is looked up after the swap, in the model she now wears. Its local height is
  // compared, so moving her whole body or head does not count as speech.
  const Ref<Object> lip = Lirra->CurrentModelBinding()->Owner().FindRecursive("SKLq_C_LowerLip");
  const float rest = lip->LocalPosition().y;
  for (const char* id : {"VoiceGreet01", "VoiceHappy02"}) {
    Say(id);
    EXPECT_TRUE(Game.RunUntil([&] { return lip->LocalPosition().y < rest - 0.002f; }, 1.5s)) << id;
    Game.Run(3s);
  }
}

// Asking goes on at once, without waiting for the delayed line. The line therefore starts at 1 s,
// is stopped at about 1.5 s and is followed by the next at about 2 s; the checks fall at 0.9, 1.4,
// 1.8 and 2.2 s.
TEST_F(Speech, LevelLogicStartsALineLaterAndStopsIt) {
  Game.Load(R"(
- components:
    - GlobalGroupId
    - LevelFsm:
        states:
          Asking: {do: [PartnerPlayVoice: {ID: "VoiceWelcomeen", DelayTime: 1}], next: Listening}
          Listening: {do: [Wait: 1.5], next: Hushing}
          Hushing: {do: [PartnerStopVoice, Wait: 0.5], next: Humming}
          Humming: {do: [PartnerPlayVoice: "VoiceThink[01-03]"]}
)");
  Game.Run(0.9s);
  EXPECT_FALSE(Voice->IsPlaying());
  Game.Run(0.5s);
  EXPECT_THAT(PlayingSounds(), ElementsAre(HasSubstr("VoiceWelcomeen")));
  Game.Run(0.4s);
  EXPECT_FALSE(Voice->IsPlaying());
  Game.Run(0.4s);
  // The pattern may pick any line from 01 to 03, so only the common prefix is compared.
  EXPECT_THAT(PlayingSounds(), ElementsAre(HasSubstr("VoiceThink0")));
}

}  // namespace
