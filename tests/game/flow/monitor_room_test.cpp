// What a stay changes and puts back, and which room is the registered one.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/xr/headset.h"
#include "game/flow/monitor/demos/monitor_room_demo_area_change.h"
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/partner/gaze/look_at_proximity_object.h"
#include "monitor_rig.h"

namespace {

using namespace test;
using namespace game;

engine::Atmosphere& Air() { return engine::Environment::Active(); }
float RenderScale() { return engine::Global<engine::Graphics>().RenderScale(); }

// Each call makes a new parameter, so a test can alter its flags without touching one already
// handed to the room.
std::shared_ptr<MonitorRoomDemoParam> Movie() {
  return std::make_shared<MonitorRoomDemoPlayVideo::Param>("intro", std::vector<std::string>(), std::nullopt,
                                                           false);
}

/// A stand-in with no displays and no demos.
std::string Replacement(std::string_view name, std::string_view fields = "") {
  // The two empty demos meet the fixed list length of 2 that the room demands. Extra fields are
  // spliced in after them.
  return engine::Format("- {{name: {0}, components: [MonitorRoomReplacement: {{_Demos: [~, ~], {1}}}]}}",
                        name, fields);
}

TEST(MonitorRoom, AStayTakesTheViewAndPutsBackWhatItsParameterAsksFor) {
  MonitorRig game;
  StartIn(game, "Start");
  game.Run(1s);
  const auto param = std::make_shared<MonitorRoomDemoParam>();
  param->ExitTransform = game.Find("Doorway");
  param->IsRevertFunctionMask = true;
  game.Room().Enter(param, nullptr, false, false);
  game.Run(1s);
  EXPECT_EQ(game.Eyes(), game.Find("MonitorRoom/Eyes")->Position());
  // -240 is the complement of 239 (128 + 64 + 32 + 15). It clears one bit more than the -176 that
  // remains after a stay without a mask revert: the one worth 64.
  EXPECT_EQ(game.Mask(), -240);
  EXPECT_TRUE(game.Room().IsDemoFinished());
  EXPECT_FALSE(LookAtProximityObject::GlobalEnabled());
  EXPECT_TRUE(Air().Fog);
  EXPECT_EQ(Air().FogEndDistance, 40);
  EXPECT_EQ(RenderScale(), 1);

  // Eyes, mask and fog are checked with no step in between, so Exit must put them back at once.
  // The render scale is only checked after a further second.
  game.Room().Exit(false);
  EXPECT_EQ(game.Eyes(), game.Find("Doorway")->Position());
  EXPECT_EQ(game.Mask(), -1);
  EXPECT_FALSE(Air().Fog);
  EXPECT_EQ(Air().FogColor, Color(1, 0, 0, 1));
  EXPECT_EQ(Air().FogEndDistance, 9);
  game.Run(1s);
  EXPECT_EQ(RenderScale(), VRManager::DefaultResolutionScale);

  // This parameter asks for no mask revert and Exit gets true. The mask then ends at -176 instead
  // of -1, and the room's fog distance of 40 and scale of 1 stay in place of the area's values.
  game.Room().Enter(Movie(), nullptr, true, true);
  game.Run(1s);
  game.Room().Exit(true);
  game.Run(1s);
  EXPECT_EQ(game.Mask(), -176);
  EXPECT_EQ(Air().FogEndDistance, 40);
  EXPECT_EQ(RenderScale(), 1);
}

TEST(MonitorRoom, LeavingOutsideAStayRestoresNothing) {
  MonitorRig game;
  StartIn(game, "Start");
  // The first round leaves before any stay, the second after a finished one, when values saved by
  // that stay could still be lying around.
  for (int round = 0; round < 2; ++round) {
    game.Run(1s);
    Air().Fog = true;
    Air().FogEndDistance = 55;
    VRManager::Instance()->SetQuestResolutionScale(0.5f);
    game.Room().Exit(false);
    game.Run(1s);
    EXPECT_TRUE(Air().Fog);
    EXPECT_EQ(Air().FogEndDistance, 55);
    EXPECT_EQ(RenderScale(), 0.5f);

    // These differ from the values set at the top of the loop. If the second round's Exit restored
    // them again, the fog would go off and the scale would be 0.6 instead of 0.5.
    Air().Fog = false;
    VRManager::Instance()->SetQuestResolutionScale(0.6f);
    game.Room().Enter(nullptr, nullptr, false, true);
    game.Run(1s);
    game.Room().Exit(false);
  }
}

TEST(MonitorRoom, TheAreaAndTheDemoChooseTheRenderSettings) {
  // Neither column decides alone: in Start the movie raises the scale from 0.75 to 1, and the same
  // movie gives an MSAA of 4 in Start but 0 in Main.
  const struct {
    std::string_view Area;
    bool IsMovie;
    float Scale;
    int32_t MSAA;
  } cases[] = {{"Start", false, 0.75f, 0},
               {"Start", true, 1, 4},
               {"Main", true, 1, 0},
               {"Second_CREDIT", false, 1, 4}};
  for (const auto& [area, is_movie, scale, msaa] : cases) {
    SCOPED_TRACE(area);
    MonitorRig game;
    StartIn(game, area);
    game.Load(Replacement("Plain"));
    game.Run(1s);
    // The scene starts with fog off, so it is turned on first to make the stay's switching off and
    // the later return visible.
    Air().Fog = true;
    game.Room().Enter(is_movie ? Movie() : nullptr, nullptr, true, true);
    game.Run(1s);
    EXPECT_EQ(RenderScale(), scale);
    EXPECT_EQ(engine::Global<engine::Graphics>().Msaa(), msaa);
    EXPECT_FALSE(Air().Fog);
    game.Room().Exit(true);
    EXPECT_TRUE(Air().Fog);
  }
}

TEST(MonitorRoom, ASecondEnterReplacesTheDemoAndKeepsTheNarrowMask) {
  MonitorRig game;
  StartIn(game, "Start");
  game.Room().Enter(Movie(), nullptr, false, true);
  game.AwaitMovie();

  // This demo takes no movie, so it does not start.
  const auto param = Movie();
  // Even with a revert asked for, the mask after Exit is -176 and not the area's -1, because the
  // second Enter comes while the first stay has already narrowed it.
  param->IsRevertFunctionMask = true;
  game.Room().Enter(param, game.Find<MonitorRoomDemo>("MonitorRoom/AreaChange"), false, true);
  EXPECT_FALSE(game.Find("MonitorRoom/PlayVideo")->IsActive());
  EXPECT_FALSE(game.Video().IsPlaying());
  // Finished and playing are both true for a demo that was set but did not start, so neither can
  // be taken as the opposite of the other.
  EXPECT_TRUE(game.Room().IsDemoFinished());
  EXPECT_TRUE(game.Room().IsDemoPlaying());
  game.Room().Exit(false);
  EXPECT_EQ(game.Mask(), -176);
}

TEST(MonitorRoom, BindsOnlyUnmutedTracksThatNameADisplayInBrackets) {
  MonitorRig game;
  StartIn(game, "Start");
  game.Load(R"(
- name: Tracks
  components:
    - PlayableDirector:
        timeline:
          - AnimationTrack: {name: "[Right]Screen[Left]"}
          - AnimationTrack: {name: "[Left]Screen", muted: true}
          - AnimationTrack: {name: "[Left"}
          - AnimationTrack: {name: "Left]"}
          - AnimationTrack: {name: "[Middle]Screen"}
          - ActivationTrack: {name: "[Left]Screen"})");
  const auto director = game.Find<engine::PlayableDirector>("Tracks");
  game.Room().BindDisplaysToTimeline(*director);
  // Of "[Right]Screen[Left]" only the leading bracket counts, so the track goes to Right.
  EXPECT_EQ(director->GetGenericBinding(*director->OutputTracks()[0]).As<engine::Animator>(),
            game.Find<engine::Animator>("MonitorRoom/Right"));
  // The rest fail for one reason each: muted, no closing bracket, no opening bracket, an unknown
  // display, and a track that is no animation.
  for (const auto& track : director->OutputTracks().subspan(1)) {
    EXPECT_FALSE(director->GetGenericBinding(*track)) << track->Name();
  }
}

TEST(MonitorRoom, ListsOfTheWrongLengthAreEmptied) {
  TestGame game;
  // There is one display but two resolve names, and no demos at all, so both length rules are
  // broken.
  game.Load(R"(
- name: Room
  components:
    - MonitorRoom: {_Displays: [.], _DisplayResolveNames: [A, B]}
    - MonitorRoomDisplay: {_MonitorRoom: .}
    - PlayableDirector)");
  EXPECT_TRUE(game.Log().Has("_Demosの配列サイズは2固定です"));
  EXPECT_TRUE(game.Log().Has("_DisplayResolveNamesの配列サイズは1固定です"));

  const auto room = game.Find<MonitorRoom>("Room");
  const auto director = game.Find<engine::PlayableDirector>("Room");
  room->SetResolverReferences(*director);
  // Neither name may have been set. The empty one is checked too, since a list resized instead of
  // emptied could leave such an entry.
  EXPECT_FALSE(director->FindReferenceValue("A") || director->FindReferenceValue(""));
  // With the demo list emptied there is nothing to start, and the stay must count as finished at
  // once instead of keeping a caller waiting.
  room->Enter(Movie(), nullptr, false, true);
  EXPECT_TRUE(room->IsDemoFinished());
}

TEST(MonitorRoomReplacement, TheOldAreasDoesNotUnseatTheNewAreas) {
  MonitorRig game;
  game.Provide("Scenes/Replacing", RoomScene("", Replacement("Own")));
  StartIn(game, "Replacing");
  const Ref<MonitorRoom> first = game.Room();
  EXPECT_EQ(first->Name(), "Own");

  // The area changes to itself, so an old and a new "Own" both exist in the course of it. The old
  // one's end must not clear the registration that the new one has taken.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Replacing}");
  EXPECT_FALSE(first);
  EXPECT_EQ(game.Room().Name(), "Own");

  // Start has no room of its own, so the registration falls back to the common one.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Start}");
  EXPECT_EQ(game.Room().Name(), "MonitorRoom");
}

}  // namespace
