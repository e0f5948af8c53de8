/*
 * Checks how clips, blend weights and parameters become what scene objects show. Tests built on
 * the rig describe an animator in YAML, advance the game by steps or seconds, then read back
 * positions, components and event notes. Layers are applied in order, and where one keys nothing
 * the value below it shows through. Two tests run no game: one samples blend weights across a
 * plane, the other turns a model's channels into tracks and samples those. Expected values follow
 * from the keys by hand, so changing a key, weight or duration means recomputing them.
 */
#include "animator_rig.h"
#include "engine/animation/clip/model_tracks.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/timeline/playable_director.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(BlendSpace, TheWeightedMeanIsThePointAskedForAndTheWeightsNeverJump) {
  const std::vector<Vector2> grid{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
  const std::vector<Vector2> star{{2, 2}, {2, 2.3f}, {2, 3}, {2, 1}, {1, 2},
                                  {3, 2}, {1, 1},    {3, 1}, {1, 3}, {3, 3}};
  for (const auto& points : {grid, star}) {
    const BlendSpace space(points);
    const auto weights_at = [&](Vector2 position) {
      std::vector<float> weights(points.size());
      // Weights are summed per point, so an entry that names the same point twice still counts in
      // full, and points that are not named keep 0.
      for (const auto [point, weight] : space.At(position)) weights[point] += weight;
      return weights;
    };
    // Steps of 1/16 are exact in a float, so the loops do not drift. The range starts one unit
    // before the points and ends almost one unit after them, which covers positions outside as
    // well.
    for (float x = 0; x < 4; x += 0.0625f) {
      for (float y = 0; y < 4; y += 0.0625f) {
        const std::vector<float> weights = weights_at({x, y});
        Vector2 mean;
        for (size_t i = 0; i < points.size(); ++i) mean += points[i] * weights[i];
        // Both point sets span the square from 1 to 3, so a position outside it must yield the
        // nearest point of that square: (0.5, 2) gives (1, 2).
        ASSERT_LT(Distance(mean, Vector2(Clamp(x, 1, 3), Clamp(y, 1, 3))), 1e-4f) << x << " " << y;
        // A move this small may change a weight only slightly. Between the star's closest points,
        // 0.3 apart, 0.002 shifts a weight by about 0.007, which 0.02 allows, while a sudden
        // switch of triangles with different weights would fail.
        ASSERT_THAT(weights_at({x - 1e-3f, y - 2e-3f}),
                    testing::Pointwise(testing::FloatNear(0.02f), weights));
      }
    }
  }
}

TEST(Pose, LayersMasksAndWeightedMotionsShowWhatLiesBelowWhereTheyKeyNothing) {
  AnimatorRig rig(R"(
  parameters: {P: Float, V: Float, W: Float}
  clips:
    Both: {tracks: [{path: A, property: position, keys: [[0, [9, 0, 0]]]}, {path: B, property: position, keys: [[0, [8, 0, 0]]]}]}
  layers:
    - {name: Base, states: [{name: s, blend: [P], motions: [{at: 0, clip: X0}, {at: 1, clip: X2}]}]}
    - {name: Masked, weight: 0.5, mask: [B], states: [{name: s, clip: Both}]}
    - {name: Lips, states: [{name: s, motions: [{weight: V, clip: X3}, {weight: W, clip: X4}]}]}
)");
  // Columns are P, V, W and the expected x of A. P = 7 is held at the last motion, giving 2. V =
  // 0.5 lays half of X3 over the base's 1: 0.5 * 1 + 0.5 * 3 = 2. V = W = 1 share the layer
  // equally: (3 + 4) / 2 = 3.5. NaN picks the first motion and a negative weight counts as none,
  // giving 0.
  for (const auto [p, v, w, x] : std::vector<std::array<float, 4>>{
           {0.5f, 0, 0, 1}, {7, 0, 0, 2}, {0.5f, 0.5f, 0, 2}, {0.5f, 1, 1, 3.5f}, {NAN, -1, 0, 0}}) {
    rig.Animator->SetFloat("P", p), rig.Animator->SetFloat("V", v), rig.Animator->SetFloat("W", w);
    rig.Game.Step();
    EXPECT_NEAR(rig.X("A"), x, 1e-5f);
    // The masked layer reaches B at half weight over its resting 0, so 8 * 0.5 = 4. Its key of 9
    // for A never shows, because the mask lists B alone.
    EXPECT_NEAR(rig.X("B"), 4, 1e-5f);
  }

  rig.Game.Pause();
  // With the layer's weight at 0, nothing that still plays keys B, so B has to return to its
  // resting value rather than stay at 4.
  rig.Animator->SetLayerWeight(1, 0);
  rig.Game.Find("A")->SetLocalPosition({50, 0, 0});
  rig.Game.Step(2);
  EXPECT_EQ(rig.X("A"), 0) << "rewritten while paused";
  EXPECT_EQ(rig.X("B"), 0) << "rewritten although no playing clip keys it";
}

TEST(Pose, KeysReachFieldsMaterialsFlagsAndParametersByName) {
  AnimatorRig rig(R"(
  parameters: {Step: Float}
  clips:
    All:
      curves: {Step: [[0, 0], [1, 4]]}
      tracks:
        - {path: Root/B, property: Light.intensity, keys: [[0, 0], [1, 2]]}
        - {path: B, property: Light.enabled, keys: [[0, true], [0.9, false]]}
        - {path: B, property: material._Color, keys: [[0, [0, 0, 0]], [1, "#ff0000"]]}
        - {path: Hand, property: active, keys: [[0, true], [0.5, false]]}
        - {path: A, property: rotation, keys: [[0, [0, 0, 0]], [1, [0, 360, 0]]]}
        - {path: A, property: position, interpolation: Smooth, keys: [[0, [0, 0, 0]], [1, [1, 0, 0]]]}
  layers: [{name: Base, states: [{name: s, clip: All}]}]
)");
  // At 0.75 s the linear keys stand at three quarters: intensity 1.5, red 0.75, Step 3. Flags hold
  // the last key passed, so the light is still on (it goes off at 0.9) and the hand has been
  // inactive since 0.5.
  rig.Game.Run(0.75s);
  const Ref<Light> light = rig.Game.Find<Light>("B");
  EXPECT_NEAR(light->Intensity(), 1.5f, 1e-4f);
  EXPECT_TRUE(light->IsEnabled());
  EXPECT_NEAR(rig.Game.Find<Renderer>("B")->GetPropertyBlock().GetColor("_Color").R, 0.75f, 1e-4f);
  EXPECT_FALSE(rig.Game.Find("Hand")->IsActive());
  // The turn is interpolated as angles. As orientations, 0 and 360 degrees are equal, and blending
  // those would show no turn at all.
  EXPECT_THAT(rig.Game.Find("A")->LocalRotation(), IsTurnedAs(Euler(0, 270, 0)));
  // Smooth interpolation follows 3t² - 2t³: at t = 0.75 that is 1.6875 - 0.84375 = 0.84375.
  EXPECT_NEAR(rig.X(), 0.84375f, 1e-3f);
  EXPECT_NEAR(rig.Animator->GetFloat("Step"), 3, 1e-4f);

  rig.Game.Run(0.25s);
  EXPECT_FALSE(light->IsEnabled());
  // Tracks whose object is gone must not stop the others: A still ends on its last key, 1.
  rig.Game.Find("B")->Destroy();
  rig.Game.Run(0.25s);
  EXPECT_EQ(rig.X(), 1);
}

TEST(Pose, AModelsStepsSplinesAndWideTurnsKeepTheirShapes) {
  using Channel = ModelChannel;
  using enum Channel::Property;
  // The animation below holds the first morph target at weight 0 throughout, and no track comes
  // out for it. That leaves three tracks: position, rotation and "Smile".
  auto mesh = std::make_shared<MeshData>(MeshData{.MorphTargets = {{"Unused"}, {"Smile"}}});
  const Model model{.Nodes = {{"Top"}, {.Name = "Face", .Parent = 0, .Mesh = 0}}, .Meshes = {mesh}};
  const Vector4 far = ToKey(Euler(0, 160, 0));
  const auto tracks = TracksOf(
      model,
      {"Clip",
       2,
       {{1,
         Position,
         Channel::Interpolation::Cubic,
         3,
         {0, 2},
         {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, Rotation, Channel::Interpolation::Linear, 4, {0, 2}, {0, 0, 0, 1, far.x, far.y, far.z, far.w}},
        {1, MorphWeights, Channel::Interpolation::Step, 2, {0, 1}, {0, 0.25f, 0, 1}}}});
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0].Path, "Top/Face");
  // Cubic keys store an incoming slope, a value and an outgoing slope. Both values are 0, but the
  // first key leaves at 4 per second, so halfway through the 2 s the curve is at 0.125 * 2 * 4 =
  // 1.
  EXPECT_NEAR(tracks[0].Keys.Sample(1).x, 1, 1e-3f);
  // A quarter of the way through 160 degrees is 40. A normalised linear blend of the two
  // quaternions would reach only about 34.5.
  EXPECT_THAT(ToRotation(tracks[1].Keys.Sample(0.5f)), IsTurnedAs(Euler(0, 40, 0)));
  EXPECT_EQ(tracks[2].Name, "Smile");
  EXPECT_EQ(tracks[2].Keys.Sample(0.99f).x, 0.25f);
  // A step takes its new value exactly at the key's time and holds the old one until then.
  EXPECT_EQ(tracks[2].Keys.Sample(1).x, 1);
}

TEST(Pose, AModelsAnimationIsOneOfItsParts) {
  TestGame game;
  game.Load("- {name: Her, template: Models/Lirra.glb, components: [Animator]}");
  // The part after '#' picks one animation of the model file. An unknown one yields null and a
  // single log entry.
  EXPECT_FALSE(Load<AnimationClip>("Models/Motions.glb#Absent"));
  EXPECT_EQ(game.Log().Take("Absent"), 1);
  const auto wave = Load<AnimationClip>("Models/Motions.glb#Wave");
  ASSERT_TRUE(wave);
  const float hanging = game.Find("SKLq_R_Hand")->Position().y;
  game.Find<Animator>("Her")->Overlay(wave, 1, 1, 1);
  game.Step();
  EXPECT_GT(game.Find("SKLq_R_Hand")->Position().y, hanging + 0.3f);
  EXPECT_GT(game.Find("SKLq_R_Hand")->Position().x, 0) << "her right is +x";
}

TEST(Events, EachSoundsOnceAPassEvenAtTheEndsAndInABlend) {
  AnimatorRig rig(R"(
  parameters: {P: {type: Float, value: 0.4}, Stop: Trigger}
  clips:
    Slow: &steps {length: 0.5, loop: true, events: [{time: 0, name: L}, {time: 0.25, name: R}]}
    Fast: *steps
    Last: {length: 0.25, events: [{time: 0.25, name: End}]}
  layers:
    - name: Base
      states:
        - {name: walk, blend: [P], motions: [{at: 0, clip: Slow}, {at: 1, clip: Fast}], transitions: [{to: last, when: [Stop], exitTime: 0.9}]}
        - {name: last, clip: Last}
)");
  // The notes fall at 0, 0.25 and 0.5 s. Both motions carry weight and the same events, yet a note
  // is taken once, not once per motion.
  rig.Game.Run(0.6s);
  rig.Animator->SetTrigger("Stop");
  rig.Game.Pause();
  // No note may sound during this second, and the trigger has to wait until the game resumes.
  rig.Game.Run(1s);
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("L", "R", "L"));
  rig.Game.Resume();
  rig.Game.Run(2s);
  // The exit time of 0.9 was already passed at 0.45 s, so the state leaves at 0.95 s. R at 0.75 s
  // still sounds, L at 1 s does not, and End sounds although it lies exactly at its clip's end.
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("R", "End")) << "the exit time comes round again";
}

TEST(Overlay, CoversTheControllerWhoseTimeRunsOnAndLeavesOtherObjectsWhereItEnded) {
  AnimatorRig rig("  layers: [{name: Base, states: [{name: s, clip: X2}]}]");
  rig.Game.Load(R"(
- name: Director
  components:
    - PlayableDirector:
        playOnActivation: true
        timeline:
          - AnimationTrack:
              binding: $ACTOR
              clips:
                - fadeIn: 0.5
                  clip:
                    events: [{time: 1, name: End}]
                    tracks:
                      - {path: A, property: position, keys: [[1, [4, 0, 0]]]}
                      - {path: B, property: position, keys: [[0, [0, 0, 0]], [1, [6, 0, 0]]]}
)");
  const auto director = rig.Game.Find<PlayableDirector>("Director");
  director->SetGenericBinding(*director->OutputTracks()[0], rig.Animator);
  rig.Game.Run(0.25s);
  // Halfway through the fade the overlay has half the weight: (2 + 4) / 2 = 3. A's single key, at
  // 1 s, applies before its time too.
  EXPECT_NEAR(rig.X("A"), 3, 0.07f);
  rig.Game.Run(1.25s);
  // Once the overlay is over, A returns to the controller's 2, while B, which the controller does
  // not key, stays where the overlay left it.
  EXPECT_EQ(rig.X("A"), 2);
  EXPECT_EQ(rig.X("B"), 6);
  EXPECT_NEAR(rig.Animator->GetCurrentStateInfo(0).NormalizedTime, 1.5f, 1e-4f);
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("End"));
}

TEST(ParentConstraint, FollowsTheWeightedMeanOfItsLivingSources) {
  TestGame game;
  game.Load(R"(
- {name: One, position: [0, 0, 0], rotation: [0, 90, 0]}
- {name: Two, position: [4, 0, 0], rotation: [0, 90, 0]}
- name: Hat
  components: [ParentConstraint: {sources: [{source: /One}, {source: /Two, weight: 3}], positionOffset: [0, 0, 1]}]
)");
  game.Step();
  // The mean is (1 * 0 + 3 * 4) / 4 = 3, with a default weight of 1 for One. The offset turns with
  // the sources, so its z of 1 points along +x and gives 4.
  EXPECT_THAT(game.Find("Hat")->Position(), IsNear({4, 0, 0}));
  EXPECT_THAT(game.Find("Hat")->Rotation(), IsTurnedAs(Euler(0, 90, 0)));
  game.Find("Two")->Destroy();
  game.Step(2);
  // With Two gone, One carries the whole weight: 0 plus the turned offset of 1.
  EXPECT_THAT(game.Find("Hat")->Position(), IsNear({1, 0, 0}));
}

}  // namespace
}  // namespace engine
