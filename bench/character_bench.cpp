#include "allocations.h"
#include "engine/animation/animator.h"
#include "game/body/ik/ik_manager.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr int BoneCount = 60;
constexpr int ChainLength = 6;

/// Ten chains of six bones.
std::string Skeleton() {
  std::string text;
  for (int bone = 0; bone < BoneCount; ++bone) {
    text += Format("{{name: Bone{0}, position: [0, 0.1, 0], children: [", bone);
    if (bone % ChainLength < ChainLength - 1) continue;
    for (int i = 0; i < ChainLength; ++i) text += "]}";
    text += ", ";
  }
  return text;
}

/// A looping clip that turns the first `bones` bones, with 60 keys a second, and carries the root forward.
std::string Clip(std::string_view name, int bones, int swing) {
  std::string text = Format("    {0}: {{loop: true, tracks: [", name);
  for (int bone = 0; bone < bones; ++bone) {
    text += Format(
        "{{path: Bone{0}, property: rotation, keys: [[0, [0, 0, 0]], [0.5, [{1}, {0}, 5]], [1, [0, 0, "
        "0]]]}}, ",
        bone, swing);
  }
  return text + "{path: Root, property: position, keys: [[0, [0, 0, 0]], [1, [0, 0, 1]]]}]}\n";
}

/// Three whole-body clips in a 2D blend, an upper body over half the bones and a face over a fifth.
void Biped(benchmark::State& state) {
  test::TestGame game;
  game.Provide("Controller", R"(AnimatorController:
  rootMotion: Root
  parameters: {X: {type: Float, value: 0.3}, Y: {type: Float, value: 0.4}}
  layers:
    - name: Base
      states:
        - name: move
          blend: [X, Y]
          motions: [{at: [0, 0], clip: Stand}, {at: [1, 0], clip: Strafe}, {at: [0, 1], clip: Walk}]
    - {name: Upper, weight: 0.5, states: [{name: wave, clip: Wave}]}
    - {name: Face, weight: 0.75, states: [{name: smile, clip: Smile}]}
  clips:
)" + Clip("Stand", BoneCount, 5) +
                                 Clip("Strafe", BoneCount, 20) + Clip("Walk", BoneCount, 40) +
                                 Clip("Wave", BoneCount / 2, 60) + Clip("Smile", BoneCount / 5, 10));
  game.Load(
      "- {components: [Animator: {controller: Controller, applyRootMotion: true}], children: [{name: Root, "
      "children: [" +
      Skeleton() + "]}]}");
  game.Step(2);
  const bench::CountAllocations counter(state);
  for (auto _ : state) game.World().Step();
}
BENCHMARK(Biped)->Name("Animation/Biped")->Unit(benchmark::kMicrosecond);

/// Lirra walks a circle by root motion, with her feet grounded, her gaze on a point and her hair swinging.
/// The cloth of her ribbon is physics, and is left out.
void CharacterFrame(benchmark::State& state) {
  test::TestGame game;
  game.Load(R"(
- {name: Floor, position: [0, -0.52, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
- {name: Sight, position: [1, 1.2, 0]}
- template: Partner/LirraModel
  components: [LocomotionSimpleAgent: {enabled: false}, ShortLocomotionAgent: {enabled: false}]
  overrides: {Figure/Ribbon: {components: [Cloth: {enabled: false}]}}
)");
  const Ref<Animator> animator = game.Find<Animator>("Model");
  const Ref<game::IKManager> ik = game.Find<game::IKManager>("Model");
  animator->SetApplyRootMotion(true);
  animator->SetBool("Common_IsLocomotion", true);
  animator->SetFloat("Common_Speed", 0.8f);
  animator->SetFloat("Common_StrafeSpeed", 0.05f);
  animator->SetFloat("Common_Direction", 0.15f);
  ik->GrounderRigIK()->SetEnabled(true);
  ik->SetLookAtTarget(game.Find("Sight"), 0);
  game.Run(2s);
  const bench::CountAllocations counter(state);
  for (auto _ : state) game.World().Step();
}
BENCHMARK(CharacterFrame)->Name("Character/Frame")->Unit(benchmark::kMicrosecond);

}  // namespace
