/*
 * Exercises the callers of the sound service: a component that owns one sound, a plain effect
 * player, an event receiver that scenes can trigger, and the surround ambience. Each starts sounds
 * through the service, and the tests look at the resulting channel source or at the list of
 * playing ids. Handles name channels, not sounds, so much depends on when a caller lets go of its
 * handle. The callers must also stay quiet when the service is absent.
 */
#include "game/frame/sound/sound_agent.h"

#include <gmock/gmock.h>

#include "game/frame/player_link.h"
#include "game/frame/sound/play_se.h"
#include "game/frame/sound/surround_env_sound.h"
#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// The first play of a new service takes this channel.
const SoundHandle FirstHandle(1);

TEST(SoundAgent, OwnsOneSoundWhichFollowsItAndDiesWithIt) {
  SoundRig rig;
  SoundAgent& agent = Object::Create("Bell").AddComponent<SoundAgent>();
  // A volume of -1 is not taken literally; the source ends up at 1.
  EXPECT_TRUE(agent.Play3D("Line", nullptr, -1));
  EXPECT_EQ(agent.SoundFunctionType(), Const::SoundFunctionType::RandomLipSyncSmall);
  EXPECT_EQ(rig.SourceOf(FirstHandle).Volume(), 1);
  agent.Owner().SetPosition({1, 2, 3});
  // The source takes over the owner's position when the game steps, not at the moment SetPosition
  // is called.
  rig.Game.Step();
  EXPECT_EQ(rig.SourceOf(FirstHandle).Owner().Position(), Vector3(1, 2, 3));

  // The agent holds one sound at a time, so Short replaces Line. Still hearing it after two
  // seconds proves the loop flag.
  EXPECT_TRUE(agent.Play3D("Short", 1, true));
  rig.Game.Run(2s);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Short"));
  agent.Owner().Destroy();
  rig.Game.Step();
  EXPECT_THAT(PlayingSounds(), IsEmpty());
}

// With a single channel, the agent's old handle would point at whatever plays there next. The
// agent has to drop it once Line is over, or it would report Music as its own and stop it on the
// next Play3D.
TEST(SoundAgent, LetsGoOfItsChannelWhenItsSoundEnds) {
  SoundRig rig(SoundRig::Ears::Shut, 1);
  SoundAgent& agent = Object::Create("Mouth").AddComponent<SoundAgent>();
  agent.Play3D("Line");
  rig.Game.Run(4.1s);
  EXPECT_EQ(agent.SoundFunctionType(), Const::SoundFunctionType::None);

  rig.Sounds->Play2D("Music");
  EXPECT_FALSE(agent.IsPlaying());
  EXPECT_FALSE(agent.Play3D("Short")) << "the pool is full";
  EXPECT_THAT(PlayingSounds(), ElementsAre("Music"));
}

TEST(PlaySE, StopsOnlyItsLatestSoundAndFadesForANegativeTime) {
  SoundRig rig;
  PlaySE effect;
  rig.Game.Find("Head")->SetPosition({0, 0, 4});
  effect.Play("Long", rig.Game.Find("Head").Get());
  EXPECT_EQ(rig.SourceOf(FirstHandle).Owner().Position(), Vector3(0, 0, 4));
  effect.Play(std::vector<std::string>{"Music"}, nullptr, 1, false, NoFadeIn);
  // A negative time selects a built-in fade of about half a second: Music is still listed after
  // 0.45 s and gone after 0.55 s. Long plays on because the second Play replaced the remembered
  // handle without stopping the first sound.
  effect.Stop(-1);
  rig.Game.Run(0.45s);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Long", "Music"));
  rig.Game.Run(0.1s);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Long"));
}

// Requests made while paused are discarded, not queued: Music does not appear after Resume, while
// the later requests play normally.
TEST(PlaySEEvent, DropsWhatIsAskedDuringAPause) {
  SoundRig rig;
  PlaySEEvent& event = Object::Create("Event").AddComponent<PlaySEEvent>();
  rig.Game.Pause();
  event.Play2DSE("Music");
  event.Play3DSE("Music", {}, {});
  rig.Game.Resume();
  event.Play2DSE("Menu");
  event.Play3DSE("Long", {}, {});
  EXPECT_THAT(PlayingSounds(), ElementsAre("Menu", "Long"));
}

TEST(SoundUsers, DoNothingWithoutTheService) {
  TestGame game;
  Object& object = Object::Create("Lonely");
  EXPECT_FALSE(object.AddComponent<SoundAgent>().Play3D("Long"));
  object.AddComponent<PlaySEEvent>().Play2DSE("Long");
  PlaySE effect;
  effect.Play("Long", &object);
  effect.Stop(0);
  game.Step();
  // A missing service is a normal state for these callers, so it must not leave a complaint in the
  // log.
  EXPECT_THAT(game.Log().Complaints(), IsEmpty());
}

// Minimal player whose camera anchor is its own object, so moving that object moves the place the
// ambience has to follow.
class SeatedPlayer : public engine::Component, public PlayerLink {
  Ref<Object> CameraRigAnchor() const override { return Owner(); }
  void RebindModelOnly() override {}
  void SetEnableCameraDistanceCheck(bool) override {}
  bool IsPoseWarningShowing() const override { return false; }
};

TEST(SurroundEnvSound, LoopsOneFieldAtFullVolumeAndKeepsToThePlayer) {
  SoundRig rig;
  auto& ambience = *engine::Load<engine::Template>("Sound/SurroundEnvSound")
                        ->Instantiate()
                        .GetComponent<SurroundEnvSound>();
  PlayerLink::Register(rig.Game.Find("Head")->AddComponent<SeatedPlayer>());
  rig.Game.Find("Head")->SetPosition({5, 1, 0});
  ambience.Play({.AmbisonicsSoundId = "Short"}, 0.2f, 1);
  rig.Game.Run(2s);
  // The source stands at 1 although 0.2 was passed to Play.
  EXPECT_EQ(rig.SourceOf(FirstHandle).Volume(), 1);
  EXPECT_EQ(ambience.Owner().Position(), Vector3(5, 1, 0));

  ambience.Play({.AmbisonicsSoundId = "Long"}, 1, 1);
  // Short is over in well under two seconds when played once, so the notice that a running
  // ambience is being stopped also proves that it looped.
  EXPECT_EQ(rig.Game.Log().Count("再生中のサラウンド環境音を止めます"), 1);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Long"));
  ambience.Stop(0);

  // Four separate channel ids count as valid, yet Play starts nothing and logs a complaint.
  // IsValid therefore does not promise that a sound will be heard. The earlier stop notice is in
  // the log but is not a complaint.
  const SurroundEnvSound::Param four_channels{"", "Long", "Long", "Long", "Long"};
  EXPECT_TRUE(four_channels.IsValid());
  ambience.Play(four_channels, 1, 1);
  EXPECT_FALSE(ambience.IsPlaying());
  EXPECT_THAT(PlayingSounds(), IsEmpty());
  EXPECT_THAT(rig.Game.Log().Complaints(), ElementsAre("サラウンド環境音が再生出来ませんでした"));
}

}  // namespace
}  // namespace game
