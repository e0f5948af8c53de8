/*
 * Builds small scenes of beams, mirrors and prisms, and checks where the light ends, which
 * surfaces it marks and when it goes out. A test first fills Scene, then loads it into Game, so
 * what is added to Scene after the load has no effect. Results are read from the "Ray" child of a
 * beam, from whether renderers are enabled, and from the slot numbers that a wall holds in its
 * property block. Many checks count single steps, because light appears at once but is taken away
 * a frame late.
 */
#include "support/beams.h"

#include "engine/render/particle_system.h"
#include "game/stage/beams/light_reflector.h"
#include "game/stage/beams/reflected_light_projector.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class Beams : public testing::Test {
 protected:
  /// The far wall's face is at z = 6, the side wall's at x = 3.
  Beams() { Scene.Wall("Far", "[0, 0, 6.5]", "[20, 20, 1]").Wall("Side", "[3.5, 0, 0]", "[1, 20, 12]"); }

  void Start() { Game.Load(Scene.Yaml()).Step(3); }
  ReflectedLight& Beam(std::string_view path) { return *Game.Find<ReflectedLight>(path); }
  bool IsDrawn(std::string_view path) { return Game.Find<engine::Renderer>(path)->IsEnabled(); }
  // The ray is stretched along its own y axis, so its local (0, 1, 0) is the far end of the beam
  // in world space.
  Vector3 EndOf(std::string_view path) { return Game.Find(path)->Find("Ray")->TransformPoint(Axis::Up); }

  std::vector<float> SlotsOn(std::string_view wall) {
    const engine::PropertyBlock& block = Game.Find<engine::Renderer>(wall)->GetPropertyBlock();
    // Only the first _ProjectorCount entries are in use, so the rest of the array must not be read
    // as slots.
    const auto slots = block.GetFloats("_ProjectorIndices").first(block.GetInt("_ProjectorCount"));
    return {slots.begin(), slots.end()};
  }

  /// At (0, 0, 2), with exits "Up" and "Next"; the second stands `apart` degrees further towards -x.
  void AddPrism(float apart) {
    // Turns (0, 0.3, 0) about z: 0 degrees leaves the exit on top, and 90 degrees puts it at
    // (-0.3, 0, 0).
    const auto exit = [&](const std::string& name, float angle) {
      const Vector3 place = engine::AngleAxis(angle, Axis::Forward) * Vector3(0, 0.3f, 0);
      return Scene.Beam("Prism/" + name, engine::Format("position: [{0}, {1}, 0]", place.x, place.y),
                        "_ExitPrism: true");
    };
    const std::string up = exit("Up", 0), next = exit("Next", apart);
    Scene.Add(
        engine::Format(R"({{name: Prism, position: [0, 0, 2], components: [SphereCollider: {{radius: 0.2}},
        Prism: {{_Alpha: _Alpha, _PrismLightList: [{{ExitLight: Up, LightEffect: UpGlow}}, {{ExitLight: Next, LightEffect: NextGlow}}]}}],
        children: [{0}, {1}, {{name: UpGlow, components: [MeshRenderer]}}, {{name: NextGlow, components: [MeshRenderer]}}]}})",
                       up, next));
  }
  void TurnPrism(float degrees) {
    // The source shines along z, so a turn about z leaves the entry point where it was and changes
    // only the exits.
    Game.Find("Prism")->SetEulerAngles({0, 0, degrees});
    Game.Step(2);
  }

  BeamScene Scene;
  TestGame Game;
};

TEST_F(Beams, EndOnWhatTheyHitAndKeepTheirLengthWhenTheyHitNothing) {
  Scene.Source("Source", "[0, 0, 0]").Add("{layer: Partner, position: [0, 0, 2], components: [BoxCollider]}");
  Start();
  // The box on the Partner layer stands in the way at z = 2, but the beam has to pass it and end
  // on the wall.
  EXPECT_THAT(EndOf("Source"), IsNear({0, 0, 6}));
  EXPECT_THAT(Beam("Source").EndNormal(), IsNear(Axis::Back));

  Game.Find("Far")->SetActive(false);
  Game.Step(2);
  // With the wall gone nothing is hit, and the 6 m of the last hit remain.
  EXPECT_NEAR(Beam("Source").LightLength(), 6, 1e-4);
  EXPECT_THAT(Game.Log().Complaints(), IsEmpty());
}

TEST_F(Beams, BounceOffAMirrorUntilAWholeFrameHasPassedWithoutAHit) {
  Scene.Source("Source", "[0, 0, 0]").Mirror("Mirror", "[0, 0, 2]");
  Start();
  EXPECT_THAT(EndOf("Source"), IsNear({0, 0, 2}));
  EXPECT_THAT(EndOf("MirrorOut"), IsNear({3, 0, 2}));
  EXPECT_THAT(SlotsOn("Far"), IsEmpty());
  // Slot 0 is the source's, which ends on the mirror and so marks no wall. Slot 1 is the reflected
  // beam's, on the side wall.
  EXPECT_THAT(SlotsOn("Side"), ElementsAre(1));
  EXPECT_EQ(Game.Find<engine::Renderer>("Mirror")->GetPropertyBlock().GetVector("_In").z,
            Game.Find("Source")->Up().z);

  // At y = 3 the source passes over the mirror. The first step still draws the reflection, and the
  // second takes it away; once the source is back, a single step is enough to show it again.
  Game.Find("Source")->SetPosition({0, 3, 0});
  Game.Step();
  EXPECT_TRUE(IsDrawn("MirrorOut/Ray") && IsDrawn("Mirror"));
  Game.Step();
  EXPECT_FALSE(IsDrawn("MirrorOut/Ray") || IsDrawn("Mirror"));

  Game.Find("Source")->SetPosition({});
  Game.Step();
  EXPECT_TRUE(IsDrawn("MirrorOut/Ray") && IsDrawn("Mirror"));
}

TEST_F(Beams, PassAHalfMirrorAndBranchOffIt) {
  Scene.Source("Source", "[0, 0, 0]").Mirror("Half", "[0, 0, 2]", "Transmission");
  Start();
  EXPECT_THAT(EndOf("Source"), IsNear({0, 0, 6}));
  EXPECT_THAT(EndOf("HalfOut"), IsNear({3, 0, 2}));
  EXPECT_THAT(SlotsOn("Far"), ElementsAre(0));

  // Buffers get time to grow to their final size first, since only the steady state has to do
  // without allocations.
  Game.Run(20s);
  EXPECT_EQ(CountAllocations([&] { Game.Step(); }), 0);
}

TEST_F(Beams, EndOnTheSixtyFourthHalfMirrorOfOneTrace) {
  Scene.Source("Source", "[0, 0, 0]");
  for (int pane = 1; pane <= 80; ++pane) {
    Scene.Add(
        engine::Format("{{position: [0, 0, {0}], components: [BoxCollider: {{size: [1, 1, 0.002]}}, "
                       "LightReflector: {{_ReflectionType: Transmission}}]}}",
                       pane * 0.05));
  }
  Start();
  // The panes stand 5 cm apart, so the 64th is at 3.2 m. Without the limit the beam would pass all
  // 80, the last at 4 m, and reach the wall at 6 m. The tolerance covers the thickness of a pane.
  EXPECT_NEAR(Beam("Source").LightLength(), 64 * 0.05, 0.01);
}

TEST_F(Beams, WaitForAMirrorUntilItsOwnerHasLeftWhateverItsColour) {
  Scene.Source("Red", "[0, 0.2, 0]", "Red").Source("Yellow", "[0, -0.2, 0]").Mirror("Mirror", "[0, 0, 2]");
  Start();
  EXPECT_FALSE(Beam("MirrorOut").IsShow());
  // The mirror is 2 m away and the wall 6 m, so a length of 20 shows that the waiting beam ends on
  // neither.
  EXPECT_EQ(Beam("Yellow").LightLength(), 20);
  // One complaint for each of the three frames that Start steps. Red holds the mirror although
  // there is no red exit for it.
  EXPECT_EQ(
      Game.Log().Count("LightReflector=Mirror：照射された色の反射光が設定されていません。ReflectedLight=Red"),
      3);

  Game.Find("Red")->SetActive(false);
  Game.Step(3);
  EXPECT_THAT(EndOf("MirrorOut"), IsNear({3, -0.2f, 2}));
}

TEST_F(Beams, LeaveAPrismDimmerAndTwiceAsFarRoundBetweenQuarterTurns) {
  Scene.Source("Source", "[0, 0, 0]");
  AddPrism(90);
  Start();
  EXPECT_THAT(EndOf("Source"), IsNear({0, 0, 1.8f}));

  // Turn and Direction are in degrees. With d as the signed distance from the nearest quarter turn
  // q, the direction is q + 2d and the alpha 1 - (d / 45)². A turn of 50 has q = 90 and d = -40,
  // which gives 10 degrees and 0.2099.
  struct Case {
    float Turn, Alpha, Direction;
  };
  for (const Case turn :
       {Case{0, 1, 0}, {30, 0.5556f, 60}, {50, 0.2099f, 10}, {-30, 0.5556f, -60}, {-90, 1, -90}}) {
    SCOPED_TRACE(turn.Turn);
    TurnPrism(turn.Turn);
    const float angle = turn.Direction * engine::DegToRad;
    EXPECT_THAT(Game.Find("Prism/Up")->Up(), IsNear({-std::sin(angle), std::cos(angle), 0}, 1e-3f));
    EXPECT_NEAR(Beam("Prism/Up").LightAlpha(), turn.Alpha, 1e-3);
    EXPECT_NEAR(Game.Find<engine::Renderer>("UpGlow")->GetPropertyBlock().GetFloat("_Alpha"), turn.Alpha,
                1e-3);
  }
  // Relies on the last case of the loop: at -90 degrees the exit points along +x, straight at the
  // side wall.
  EXPECT_THAT(EndOf("Prism/Up"), IsNear({3, 0, 2}, 1e-3f));

  // By the same rule the alpha is about 0.04 and the direction -88 degrees, almost along +x.
  TurnPrism(-44);  // too dark to be traced, though it points at the wall
  Game.Step(2);
  EXPECT_THAT(SlotsOn("Side"), IsEmpty());
}

TEST_F(Beams, LeaveAPrismInEveryDirectionButOneThatPointsDown) {
  Scene.Source("Source", "[0, 0, 0]");
  AddPrism(20);
  Start();
  const auto shown = [&] {
    return std::array{IsDrawn("Prism/Up/Ray"), IsDrawn("UpGlow"), IsDrawn("Prism/Next/Ray"),
                      IsDrawn("NextGlow")};
  };
  // "Up" is now 60 degrees away from straight down and stays lit, while "Next", at 140, is only 40
  // away and goes dark.
  TurnPrism(120);
  EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
  TurnPrism(150);  // both point down
  EXPECT_THAT(shown(), ElementsAre(true, true, false, false));

  // Going dark and coming back at the same turn shows that the choice between two exits that point
  // down does not depend on what was lit before.
  Game.Find("Source")->SetActive(false);
  Game.Step(2);
  EXPECT_THAT(shown(), testing::Each(false));
  Game.Find("Source")->SetActive(true);
  Game.Step();
  EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
  TurnPrism(0);
  EXPECT_THAT(shown(), testing::Each(true));
}

TEST_F(Beams, FollowTheAimOfASelfTurningMirror) {
  Scene.Source("Source", "[0, 0, 0]")
      .Mirror("Mirror", "[0, 0, 2]", "TotalReflection", "BoxCollider: {size: [1, 1, 0.002]}");
  Scene.Add(R"({name: Rig, rotation: [-30, 100, 0], children: [name: Fork], components: [LightReflectorRotate:
      {_IncidentLight: /Source, _XRotationObj: /Mirror, _YRotationObj: Fork}]})");
  Start();
  EXPECT_THAT(Game.Find("MirrorOut")->Up(), IsNear(Game.Find("Rig")->Forward(), 1e-3f));
  // The fork follows the mirror only in yaw, so the mirror's direction is flattened and brought
  // back to length 1 before the two are compared.
  EXPECT_THAT(Game.Find("Fork")->Forward(),
              IsNear(engine::Normalized(engine::Flat(Game.Find("Mirror")->Forward()))));

  // Overwrites the aim by hand. A rig that worked in every frame would turn the mirror back in
  // this step.
  Game.Find("Mirror")->SetRotation({});
  Game.Step();
  EXPECT_THAT(Game.Find("Mirror")->Rotation(), IsTurnedAs({})) << "nothing has turned, so the rig rests";
}

TEST_F(Beams, ShareASurfaceAndTakeTheirSpotsAwayAFrameLate) {
  Scene.Source("A", "[0, 0, 0]").Source("B", "[1, 0, 0]");
  Start();
  const auto wall = Game.Find<engine::Renderer>("Far");
  // Stands for a value that someone else keeps in the same block. It has to survive both the
  // writing and the clearing of the slots.
  wall->EditPropertyBlock().SetFloat("_Animated", 0.25f);
  // An extra hit between two frames must not list the slot of A twice.
  Beam("A").CollisionRay({}, 0);
  EXPECT_THAT(SlotsOn("Far"), ElementsAre(0, 1));

  Game.Find("A")->SetActive(false);
  Game.Find("B")->SetActive(false);
  Game.Step();
  EXPECT_THAT(SlotsOn("Far"), ElementsAre(0, 1));
  Game.Step();
  EXPECT_THAT(SlotsOn("Far"), IsEmpty());
  EXPECT_FALSE(Game.Find<ReflectedLightProjector>("A/Spot")->IsShow());
  EXPECT_EQ(wall->GetPropertyBlock().GetFloat("_Animated"), 0.25f);
}

TEST_F(Beams, WithoutASlotLeaveTheFirstOneAloneAndEmptySlotsAreSkipped) {
  Scene.Source("Listed", "[1, 2, 0]").Source("Gone", "[2, 0, 0]");
  // "Stray" is made by a throwaway BeamScene, so it is loaded with the others but gets no slot in
  // Scene.
  Scene.Add(BeamScene().Beam("Stray", "rotation: [90, 0, 0]", "_LightSource: true"));
  Game.Load(Scene.Yaml());
  // Destroyed between loading and the first step, which is why this test does not use Start. Its
  // slot stays empty, and only slot 0 may show up on the wall.
  Game.Find("Gone")->Destroy();
  Game.Step(3);
  EXPECT_THAT(SlotsOn("Far"), ElementsAre(0));

  // The box is 1.19 m deep, and starts 0.49 m before the hit point.
  const auto matrices = engine::Global<engine::Graphics>().Globals().GetFloats("_ProjectorMatrices");
  // The array keeps room for 29 matrices of 16 floats, however few slots are in use.
  ASSERT_EQ(matrices.size(), 29 * 16);
  Matrix4 first;
  std::copy_n(matrices.begin(), 16, &first[0].x);
  EXPECT_THAT(engine::MultiplyPoint(first, {1, 2, 5.51f}), IsNear({0, 0, -1}));
  // The wall is at z = 6, so the depth runs from 5.51 to 6.7. The beam is at x = 1, and its box
  // reaches 0.595 m to the side, which makes it 1.19 m wide as well.
  EXPECT_THAT(engine::MultiplyPoint(first, {1.595f, 2, 6.7f}), IsNear({1, 0, 1}));
}

TEST_F(Beams, HoldMotesByTheMetreAndLoseThoseThatStray) {
  Scene.Source("Source", "[0, 1, 4]");
  Start();
  const auto motes = Game.Find<engine::ParticleSystem>("Source/Motes");
  motes->Main().Rate = 1000;
  Game.Step(3);
  // The beam is 2 m long, from z = 4 to the wall at 6, and holds eight motes to the metre. The
  // high rate makes sure that this limit, not the emission, sets the number.
  EXPECT_NEAR(motes->Particles().size(), 16, 1);
  for (const engine::Particle& mote : motes->Particles())
    EXPECT_THAT(mote.Position, IsNear({0, 1, 5}, 1.01f));
  EXPECT_EQ(motes->CustomData()[1], Vector4(0, 1, 4, 1.5f));

  motes->Main().Rate = 0;
  const auto at = [](Vector3 place) { return engine::Particle{.Position = place, .Lifetime = 99}; };
  // One mote lies behind the source, one 9 cm and one 11 cm off the axis, and one beyond the wall.
  // Only the second is inside the beam. With no emission and a lifetime of 99 s, nothing else can
  // change the number.
  motes->SetParticles(std::array{at({0, 1, 3.9f}), at({0.09f, 1, 5}), at({0.11f, 1, 5}), at({0, 1, 6.1f})});
  Game.Run(0.2s);
  ASSERT_EQ(motes->Particles().size(), 1);
  EXPECT_EQ(motes->Particles()[0].Position.x, 0.09f);

  Beam("Source").HiddenLight();
  EXPECT_TRUE(motes->IsStopped());
}

}  // namespace
}  // namespace game
