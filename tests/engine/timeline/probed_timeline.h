#pragma once

#include "engine/timeline/playable_director.h"
#include "support/test_game.h"

namespace test {

struct Journal : std::vector<std::string> {};

/// A clip that notes its steps, and can call a handler of its own player from its play step.
struct Probe {
  static void Describe(engine::Fields<Probe>& fields) {
    fields.Add("target", &Probe::Target);
    fields.Add("asks", &Probe::Asks);
  }

  engine::Exposed<engine::Object> Target;
  std::vector<std::string> Asks;
};

class ProbeBehaviour : public engine::Behaviour<Probe> {
  void OnPlay() override {
    Note(Target ? "play " + Target->Name() : "play");
    for (const std::string& request : Asks) {
      if (request == "Deactivate") {
        Owner().SetActive(false);
      } else if (request == "Destroy") {
        Owner().Destroy();
      } else if (request == "Rebuild") {
        GetDirector().RebuildGraph();
      } else {
        GetDirector().GetTypeInfo()->FindHandler(request)->Invoke(GetDirector(), nullptr);
      }
    }
  }
  void OnPause() override {
    Note(engine::Format("{0} {1:.2f}", IsClipPlaying() ? "suspend" : "end", ClipTime()));
  }
  void OnGraphStop() override { Note("stop"); }

  void Note(std::string_view step) const {
    engine::Global<Journal>().push_back(engine::Format("{0} {1}", ClipName(), step));
  }
};

struct ProbeTrack : engine::TrackOf<ProbeBehaviour> {};

class ProbedTimeline : public testing::Test {
 protected:
  ProbedTimeline() { Game.Register<ProbeTrack>(); }

  /// Loads the player "Cut" with these keys and children, and has its stops noted as "Stopped".
  void Load(std::string_view keys, std::string_view children = "name: Door, name: Gate") {
    Game.Load(engine::Format("- {{name: Cut, components: [PlayableDirector: {{{0}}}], children: [{1}]}}",
                             keys, children));
    Director = Game.Find<engine::PlayableDirector>("Cut");
    Director->Stopped().Add(
        [](engine::PlayableDirector&) { engine::Global<Journal>().emplace_back("Stopped"); });
  }
  /// The steps since the last call.
  static std::vector<std::string> Steps() { return std::exchange(engine::Global<Journal>(), {}); }

  TestGame Game;
  engine::Ref<engine::PlayableDirector> Director;
};

}  // namespace test
