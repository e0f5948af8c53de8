/*
 * Checks how rail pieces and switch points form a path and how a train travels along it.
 * CreatePath starts at a RailPath's first rail and follows the connections, with each switch point
 * choosing the way on; by default a piece adds 16 points. Most tests put different components on
 * the Points object of one common junction and then check the number of points, the last point or
 * the train's place. A train keeps the path it started with, so a switch must be set before the
 * start to affect it.
 */
#include "game/scripting/level.h"
#include "game/stage/rails/switch_points.h"
#include "game/stage/rails/train.h"
#include "support/matchers.h"

namespace test {
namespace {

using engine::Format;
using engine::Vector3;
using game::RailPath;

/// A piece that runs a metre along its own z.
std::string Straight(std::string_view name, std::string_view pose, std::string_view keys = "") {
  // The pose places, turns and scales the piece, and its scale stretches the metre: with scale 2
  // the piece is 2 m long. The keys go into the Rail component itself.
  return Format("{{name: {0}, {1}, components: [Rail: {{_PathZ: [[0, 0], [1, 1]], {2}}}]}},", name, pose,
                keys);
}

/// "In" leads to "Points", which has these components. "Left", "Right" and "Far" are ways on.
std::string Junction(std::string_view points) {
  // In runs from the origin to z = 1. Left, Right and Back begin there and lead to -x, to +x and
  // back to the origin, where Back joins In again. Far begins at z = 5, away from the others. Only
  // the Points line passes through Format, so only its braces are doubled.
  return Straight("In", "position: 0", "_ConnectOutRail: ../Points") +
         Straight("Left", "position: [0, 0, 1], rotation: [0, -90, 0]") +
         Straight("Right", "position: [0, 0, 1], rotation: [0, 90, 0], scale: 2") +
         Straight("Far", "position: [0, 0, 5]", "_WarpOut: true") +
         Straight("Back", "position: [0, 0, 1], rotation: [0, 180, 0]", "_ConnectOutRail: ../In") +
         Format("{{name: Points, components: [{0}]}},", points) +
         "{name: Engine, components: [RailPath: {_StartRail: ../In}, Train: {_Train: ., _RailPath: .}]},";
}

constexpr std::string_view TwoWays =
    "BranchRail: {_ConnectRailList: [{ConnectInRail: ../In, SwitchOffOutRail: ../Left, SwitchOnOutRail: "
    "../Right}]}";
// The null makes list 0 exist without content. The usable list therefore has index 1, with Left,
// Right and Far as its ways 0 to 2.
constexpr std::string_view ThreeWays =
    "MultiBranchRail: {_ConnectRailInfoList: [null, {ConnectInRail: ../In, ConnectOutRailList: [../Left, "
    "../Right, ../Far]}]}";

TEST(Train, RunsAtItsSpeedAndStaysAtTheEndOfTheWayThatWasSetBeforeItStarted) {
  Level level("SwitchBranchRail: {BranchRailObject: Points, SwitchOn: true}", Junction(TwoWays));
  const auto train = level.Find("Engine");
  level.Run(1s);  // the machine throws the switch after the train's start
  // The train's default speed is 0.5, which makes half a metre in one second.
  EXPECT_THAT(train->Position(), IsNear({0, 0, 0.5f}));
  level.Pause();
  level.Run(1s);
  level.Resume();
  level.Run(2s);
  // The paused second adds nothing. Three seconds at 0.5 make 1.5 m: 1 m on In and 0.5 m on Left,
  // the way that was set when the train started.
  EXPECT_THAT(train->Position(), IsNear({-0.5f, 0, 1}, 0.01f));
  level.Run(5s);
  // Time for another 2.5 m has passed, but Left ends after 1 m and the train stays there.
  EXPECT_THAT(train->Position(), IsNear({-1, 0, 1}));
  EXPECT_THAT(train->Forward(), IsNear({-1, 0, 0}));

  const auto next_path = level.Find<RailPath>("Engine")->CreatePath();
  // A path made now sees the thrown switch: In and Right with 16 points each, ending 2 m along x
  // because Right is scaled by 2.
  EXPECT_EQ(next_path.size(), 32u);
  EXPECT_THAT(next_path.back().Position, IsNear({2, 0, 1}));
}

TEST(Train, JumpsToAWarpedPieceInNoTime) {
  Level level("", Junction(ThreeWays));
  // Picks way 2 of list 1, which is Far, before the train gets to move.
  level.Find<game::MultiBranchRail>("Points")->SetConnectOutRailIndex(1, 2);
  level.Run(2.5s);
  // 2.5 s at 0.5 make 1.25 m. In takes 1 m and Far the remaining 0.25, so the gap from z = 1 to z
  // = 5 costs no time.
  EXPECT_THAT(level.Find("Engine")->Position(), IsNear({0, 0, 5.25f}, 1e-3f));
}

TEST(Train, StandsStillOnAPathWithNoLength) {
  // With no points at all the train stays at its own place. With a single point, or with several
  // that coincide, it moves to the piece, and a negative speed makes no difference. Such paths
  // have no direction, so the train must keep its rotation of 30 degrees.
  const struct {
    std::string_view Rail, Speed;
    Vector3 Position;
  } cases[] = {
      {"_PathSplitNum: 0", "1", {7, 7, 7}},
      {"_PathSplitNum: 1", "1", {0, 2, 0}},
      {"_PathSplitNum: 3, _PathX: []", "-1", {0, 2, 0}},
  };
  for (const auto& [rail, speed, position] : cases) {
    Level level(
        "", Format("{{name: Piece, position: [0, 2, 0], components: [Rail: {{{0}}}]}},"
                   "{{name: Engine, position: 7, rotation: [0, 30, 0], components: "
                   "[RailPath: {{_StartRail: ../Piece}}, Train: {{_Train: ., _RailPath: ., _Speed: {1}}}]}}",
                   rail, speed));
    level.Step(5);
    EXPECT_THAT(level.Find("Engine")->Position(), IsNear(position)) << rail;
    EXPECT_THAT(level.Find("Engine")->Rotation(), IsTurnedAs(engine::Euler(0, 30, 0))) << rail;
  }
}

TEST(RailPath, PassesAPieceTwiceThroughATogglingSwitchButGivesUpOnARing) {
  constexpr std::string_view Loop =
      "BranchRail: {{_ToggleSwitchWhenPassing: {0}, _ConnectRailList: "
      "[{{ConnectInRail: ../In, SwitchOffOutRail: ../Back, SwitchOnOutRail: ../Left}}]}}";
  {
    // The switch changes with each passing, so the way is In, Back, In and then Left, which makes
    // four pieces.
    Level level("", Junction(Format(Loop, "true")));
    const auto path = level.Find<RailPath>("Engine")->CreatePath();
    EXPECT_EQ(path.size(), 4 * 16u);
    EXPECT_THAT(path.back().Position, IsNear({-1, 0, 1}));
    EXPECT_THAT(level.Log().Complaints(), testing::IsEmpty());
  }
  // Without the toggle, In and Back follow each other forever. The path is cut off after 10,000
  // pieces, with one complaint.
  Level level("", Junction(Format(Loop, "false")));
  EXPECT_EQ(level.Find<RailPath>("Engine")->CreatePath().size(), 10'000 * 16u);
  EXPECT_THAT(level.Log().Complaints(), testing::ElementsAre(testing::HasSubstr("has not ended")));
}

TEST(RailPath, EndsAtASwitchPointThatCannotChoose) {
  // In order: no entry for In, an entry without a way for the off position, an index beyond an
  // empty list, and a switch point that selects itself. Each path holds only the 16 points of In
  // and gives its own complaint as well as the common one.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"BranchRail: {}",
       "BranchRail=Points：Inレールに対応した接続するレール情報が設定されていません InRail=In"},
      {"BranchRail: {_ConnectRailList: [ConnectInRail: ../In]}", "切替スイッチがOffの際に"},
      {"MultiBranchRail: {_ConnectRailInfoList: [{ConnectInRail: ../In, CurrentRailIndex: 4}]}",
       "レール番号=4がリストの範囲外です。"},
      {"BranchRail: {_ConnectRailList: [{ConnectInRail: ../In, SwitchOffOutRail: .}]}", "select each other"},
  };
  for (const auto& [points, complaint] : cases) {
    Level level("", Junction(points));
    EXPECT_EQ(level.Find<RailPath>("Engine")->CreatePath().size(), 16u) << points;
    EXPECT_EQ(level.Log().Count(complaint), 1) << points;
    EXPECT_EQ(level.Log().Count("BranchRail=Points：接続するレールが存在しません"), 1) << points;
  }
}

TEST(RailPath, SurvivesTwoSwitchPointsThatSelectEachOther) {
  Level level(
      "", Junction("BranchRail: {_ConnectRailList: [{ConnectInRail: ../In, SwitchOffOutRail: ../Other}]}") +
              "{name: Other, components: [BranchRail: {_ConnectRailList: "
              "[{ConnectInRail: ../In, SwitchOffOutRail: ../Points}]}]}");
  // In leads to Points, so Other has to be told directly that In comes before it. Otherwise it
  // could not match its own entry and the two would not select each other.
  level.Find<game::BranchRail>("Other")->Connect(*level.Find<game::ConnectableObject>("In"));
  EXPECT_EQ(level.Find<RailPath>("Engine")->CreatePath().size(), 16u);
  EXPECT_EQ(level.Log().Count("select each other"), 1);
}

TEST(SetMultiBranchRail, KeepsTheWayThroughBadIndices) {
  const auto set = [](int list, int rail) {
    return Format("SetMultiBranchRail: {{MultiBranchRailObject: Points, ListIndex: {0}, RailIndex: {1}}},",
                  list, rail);
  };
  // Only the first action is valid, and it selects Right. The others name a list past the end, the
  // null list, and ways -1 and 3 where 0 to 2 exist; the last two actions name no switch point.
  // Each is reported, and none may undo the choice or hold up the state.
  Level level(set(1, 1) + set(2, 0) + set(0, 0) + set(1, -1) + set(1, 3) +
                  "SetMultiBranchRail: {}, SwitchBranchRail: {}",
              Junction(ThreeWays));
  EXPECT_EQ(level.StateAfter(0.1s), "Finished");
  EXPECT_THAT(level.Find<RailPath>("Engine")->CreatePath().back().Position, IsNear({2, 0, 1}));
  EXPECT_EQ(level.Log().Count("番号=2はレール情報リストの範囲外です。"), 1);
  EXPECT_EQ(level.Log().Count("番号=0のリストは存在しません。"), 1);
  EXPECT_EQ(level.Log().Count("は接続先リストの範囲外です。"), 2);
  EXPECT_EQ(level.Log().Count("分岐レールが設定されていません SceneObject=Logic, State=Do"), 2);
}

TEST(ChangeTrainSpeed, RampsFromThePresentSpeedAndIsCompletedByAPauseOrByHavingNoLength) {
  Level level("", Junction(TwoWays) + Cut("playOnActivation: true, timeline: ["
                                          "ChangeTrainSpeed: {for: 2, _TargetTrain: ../Engine, _Speed: 1.5},"
                                          "ChangeTrainSpeed: {at: 3, _TargetTrain: ../Engine, _Speed: 0.25},"
                                          "ChangeTrainSpeed: {at: 4, for: 1}]"));
  const auto train = level.Find<game::Train>("Engine");
  level.Run(1s);
  // Halfway through the 2 s ramp from the default 0.5 to 1.5.
  EXPECT_NEAR(train->Speed(), 1, 0.01f);
  level.Director().Pause();
  // A pause finishes the ramp at once instead of freezing it at 1.
  EXPECT_EQ(train->Speed(), 1.5f);
  level.Director().Resume();
  level.Run(4s);
  // The clip at 3 s has no length, so its speed applies in full straight away. The clip at 4 s has
  // no train and only complains.
  EXPECT_EQ(train->Speed(), 0.25f);
  EXPECT_EQ(level.Log().Count("ChangeTrainSpeed：対象の列車が存在しません"), 1);
}

}  // namespace
}  // namespace test
