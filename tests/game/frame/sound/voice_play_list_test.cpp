#include <gmock/gmock.h>

#include "game/frame/voice/trigger_and_voice_setting_so.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

class VoicePlayList : public testing::Test {
 protected:
  // Player and voice sit on the same object, and the dot in the controller setting points the
  // player at that object.
  VoicePlayList() {
    Game.Register<RecordingVoice>().Load(R"(
- name: Lirra
  components: [GlobalGroupId, RecordingVoice, {VoicePlayListPlayer: {_VocalizationController: .}}]
)");
    Player = Game.Find<VoicePlayListPlayer>("Lirra");
    Voice = Game.Find<RecordingVoice>("Lirra");
  }

  std::shared_ptr<VoicePlayListSO> List(const std::string& entries) {
    Game.Provide("List", "VoicePlayListSO: " + entries);
    return engine::Load<VoicePlayListSO>("List");
  }

  TestGame Game;
  Ref<VoicePlayListPlayer> Player;
  Ref<RecordingVoice> Voice;
};

TEST_F(VoicePlayList, AnIntervalCountsFromTheEndOfTheLineBefore) {
  // The list is a temporary that only the player holds.
  Player->Play(VoicePlayListSO::CreatePlayListSO(std::vector<std::string>{"A", "", "B[1-2]"}, 0.75f, 0));
  EXPECT_THAT(Voice->Lines, ElementsAre("A"));
  EXPECT_EQ(Voice->LastVolume, -1);
  // However long this runs, the interval does not start, because A has not ended.
  Game.Run(10s);
  Voice->EndLine();
  Game.Run(1.45s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A"));
  EXPECT_TRUE(Player->IsPlaying());
  Game.Run(0.15s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A", AnyOf("B1", "B2")));
  Voice->EndLine();
  Game.Step();
  EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(VoicePlayList, EntriesKeepToGameTimeAndReplaceEachOther) {
  Player->Play(
      List("[{StartTime: 1, Requests: [A]}, {StartTime: 3, Requests: [B, Never]}, {StartTime: 4, Requests: "
           "[C, D]}]"));
  Game.Run(1.5s);
  Voice->EndLine();
  Game.Pause();
  Game.Run(10s);
  EXPECT_FALSE(Player->IsPlaying()) << "between two entries";
  Game.Resume();
  // 1.5 s before the pause and 1.45 s after it make 2.95 s of game time, just short of B's start
  // at 3.
  Game.Run(1.45s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A"));

  // Starting C runs B's end callback, after B's sequence has been freed.
  Game.Run(2s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A", "B", "C"));
  EXPECT_TRUE(Player->IsPlaying());
}

TEST_F(VoicePlayList, StopsAsMuchAsIsAskedAndSurvivesTheLinesLateEnd) {
  const auto list = List(
      "[{Requests: [A, Never]}, {StartTime: 1, Requests: [B, Never]}, {StartTime: 2, Requests: [Never]}]");
  Player->Play(list);
  // A different list that also contains A stops nothing; the player compares lists, not their
  // lines.
  Player->Stop(VoicePlayListSO::CreatePlayListSO("A", 0));
  EXPECT_TRUE(Player->IsPlaying());
  // Drops the rest of the running entry but leaves the later ones scheduled, so A's end does not
  // lead to Never and B still starts at 1 s.
  Player->StopCurrentRequests();
  Voice->EndLine();
  Game.Run(1.5s);

  // Stopping the list itself also cancels the entry due at 2 s, and B's late end must not revive
  // anything.
  Player->Stop(list);
  Game.Step();
  Voice->EndLine();
  Game.Run(5s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A", "B"));
}

TEST_F(VoicePlayList, ANewListEndsTheOldOne) {
  Player->Play(List("[{Requests: [A, Never]}, {StartTime: 1, Requests: [Never]}]"));
  Player->Play(VoicePlayListSO::CreatePlayListSO("B", 2));
  // A belongs to the replaced list, so its end must neither continue that list nor disturb the
  // wait for B at 2 s.
  Voice->EndLine();
  Game.Run(3s);
  EXPECT_THAT(Voice->Lines, ElementsAre("A", "B"));
}

TEST_F(VoicePlayList, ATriggersListComesBeforeItsSingleLine) {
  // With no lines there is no list at all, so callers must be ready for null.
  EXPECT_EQ(VoicePlayListSO::CreatePlayListSO(std::vector<std::string>(), 1, 0), nullptr);
  TriggerAndVoiceSettingSO setting;
  EXPECT_EQ(setting.EffectiveVoicePlayList(), nullptr);
  setting.VoiceId = "A";
  setting.VoiceDelayTime = 0.5f;
  EXPECT_EQ(setting.EffectiveVoicePlayList()->Get(0).StartTime, 0.5f);
  // The assigned list wins merely by being there: it is empty, yet the single line A is not used
  // in its place.
  setting.VoicePlayList = List("[]");
  Player->Play(setting.EffectiveVoicePlayList());
  Game.Run(1s);
  EXPECT_THAT(Voice->Lines, IsEmpty());
}

}  // namespace
}  // namespace game
