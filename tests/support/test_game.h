#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/xr/scripted_device.h"
#include "support/captured_log.h"

namespace test {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// A whole world in this process, with every type registered, the real content at hand, and time moved by
/// frames. Loads and worker tasks arrive in the next frame. The test fails on a content error or a caught
/// error that it has not taken from Log().
class TestGame {
 public:
  /// Files under `extra_root` come before the real content.
  explicit TestGame(uint32_t seed = 1, const std::filesystem::path& extra_root = {});
  ~TestGame();

  /// Adds types that only this test has.
  template <class... Types>
  TestGame& Register() {
    Registry_.Add<Types...>();
    return *this;
  }
  /// Makes `yaml` the content at `path` ("Props/Lamp", "Scenes/Hall"), in place of any file.
  TestGame& Provide(std::string path, std::string yaml);
  /// Adds a scene, a list of objects, at once: its create and enable hooks have run, its start hooks have
  /// not. The first one becomes the active scene.
  TestGame& Load(std::string_view yaml);

  /// By "Top/Child", or by a name at any depth. These throw when there is none.
  engine::Ref<engine::Object> Find(std::string_view path) const;
  template <class T>
  engine::Ref<T> Find(std::string_view path) const {
    const auto all = Find(path)->GetComponents<T>();
    if (all.empty()) Missing(path, engine::TypeName<T>());
    return all.front();
  }

  void Step(int frames = 1);
  /// Unscaled time, rounded to frames.
  void Run(Duration duration);
  /// Steps until the condition holds; false when `limit` has passed first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);
  /// Has `watcher` called after every frame, whoever steps it, in place of the last one. Null ends that.
  void Watch(std::function<void()> watcher) { Watcher_ = std::move(watcher); }
  /// The same, before every frame.
  void WatchBefore(std::function<void()> watcher) { EarlyWatcher_ = std::move(watcher); }
  /// Through the framework's pause stack when there is a framework; else by the time scale.
  void Pause();
  void Resume();

  engine::World& World() { return *World_; }
  /// support/user.h has the moves of a person who plays through it.
  engine::ScriptedDevice& Device() { return *Device_; }
  CapturedLog& Log() { return Log_; }

 private:
  [[noreturn]] static void Missing(std::string_view path, std::string_view what);

  CapturedLog Log_;
  engine::Registry Registry_;
  std::shared_ptr<engine::ScriptedDevice> Device_ = std::make_shared<engine::ScriptedDevice>();
  std::unique_ptr<engine::World> World_;
  std::function<void()> EarlyWatcher_;
  std::function<void()> Watcher_;
  int LoadedScenes_ = 0;
};

}  // namespace test
