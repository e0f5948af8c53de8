#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace test {

/// Notes its enters and exits, and deactivates the animator's object on entry if asked to.
struct Spy : engine::StateBehaviour {
  struct Notes : std::vector<std::string> {};

  static void Describe(engine::Fields<Spy>& fields) {
    fields.Add("name", &Spy::Name);
    fields.Add("deactivates", &Spy::Deactivates);
  }
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) override {
    engine::Global<Notes>().push_back("+" + Name);
    if (Deactivates) animator.Owner().SetActive(false);
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) override {
    engine::Global<Notes>().push_back("-" + Name);
  }

  std::string Name;
  bool Deactivates = false;
};

/// An animator on "Actor" (with Root > A > Hand and Root > B below it) that plays the given controller
/// fields. The clips "X0" to "X4" last a second and hold A at that x.
struct AnimatorRig {
  explicit AnimatorRig(std::string_view controller) {
    Game.Register<Spy>().Provide("Controller", "AnimatorController:\n" + std::string(controller));
    for (int x = 0; x <= 4; ++x) {
      Game.Provide(
          engine::Format("X{0}", x),
          engine::Format(
              "AnimationClip: {{tracks: [{{path: A, property: position, keys: [[1, [{0}, 0, 0]]]}}]}}", x));
    }
    Game.Load(R"(
- name: Actor
  components: [Animator: {controller: Controller, bodyParts: {RightHand: Root/A/Hand}}]
  children:
    - name: Root
      children:
        - {name: A, position: [-1, 0, 0], children: [{name: Hand, position: [0, 1, 0.5]}]}
        - {name: B, components: [Light: {intensity: 1}, MeshRenderer: Cube]}
)");
    Animator = Game.Find<engine::Animator>("Actor");
    Animator->OnEvent.Add([](const std::string& name) { engine::Global<Spy::Notes>().push_back(name); });
  }

  float X(std::string_view name = "A") const { return Game.Find(name)->LocalPosition().x; }
  bool IsIn(std::string_view state) const { return Animator->GetCurrentStateInfo(0).IsName(state); }
  /// The behaviours' steps and the events since the last call.
  static std::vector<std::string> TakeNotes() { return std::exchange(engine::Global<Spy::Notes>(), {}); }

  TestGame Game;
  engine::Ref<engine::Animator> Animator;
};

}  // namespace test
