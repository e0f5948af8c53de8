#pragma once

#include "support/test_game.h"

namespace test {

/// Writes each of its hooks into the world's trace as "Name.Hook", and lets a test act inside one.
class Probe : public engine::Component {
 public:
  struct Script {
    std::vector<std::string> Trace;
    std::map<std::string, std::function<void(Probe&)>> Acts;
  };

  static void Describe(engine::Fields<Probe>& fields) { fields.Add("priority", &Probe::Priority_); }

  static void On(std::string step, std::function<void(Probe&)> act) {
    engine::Global<Script>().Acts[std::move(step)] = std::move(act);
  }
  /// The steps since the last call, joined by spaces.
  static std::string TakeTrace() {
    std::string text;
    for (const std::string& step : std::exchange(engine::Global<Script>().Trace, {}))
      text += (text.empty() ? "" : " ") + step;
    return text;
  }

 private:
  void Note(std::string_view hook) {
    Script& script = engine::Global<Script>();
    const std::string step = script.Trace.emplace_back(engine::Format("{0}.{1}", Name(), hook));
    if (const auto act = script.Acts.extract(step)) act.mapped()(*this);
  }

  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override { Note("Update"); }
  void OnLateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  int UpdatePriority() const override { return Priority_; }

  int32_t Priority_ = 0;
};

}  // namespace test
