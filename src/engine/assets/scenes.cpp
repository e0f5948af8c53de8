/*
 * Queues scene loads and unloads and applies them at the start of a frame. Load opens the scene at
 * once and has a worker fill the shared SceneLoad; OnFrameStart first closes the scenes to unload,
 * then activates the loads that are ready and not held. IsReady_ only says that the worker is
 * through, while IsFound_ tells whether there is anything to populate.
 */
#include "engine/assets/scenes.h"

#include <malloc.h>

#include "engine/assets/object_builder.h"
#include "engine/core/log.h"

namespace engine {

/// Carries out the loads and unloads, between frames, when no hook is running.
class SceneLoader : public System {
 public:
  std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
    const auto load = Loads_.emplace_back(std::make_shared<SceneLoad>());
    load->Mode_ = mode;
    load->Scene_ = World::Current().OpenScene(name);
    // The assets are looked up here, on the calling thread, and the worker gets a reference.
    // IsReady_ is set even when Build finds nothing, since Activate must still run to close the
    // scene.
    World::Current().GetWorkers().Submit(
        [load, path = "Scenes/" + name, &assets = Global<Assets>()] { Build(*load, path, assets); },
        [load] { load->IsReady_ = true; });
    return load;
  }

  std::shared_ptr<Operation> Unload(Ref<Scene> scene) {
    return Unloads_.emplace_back(scene, std::make_shared<Operation>()).second;
  }

 private:
  static void Build(SceneLoad& load, const std::string& path, Assets& assets) {
    if (!assets.Exists(path)) return ContentError(path, "there is no such scene");
    const std::optional<Node> document = assets.ReadDocument(path);
    if (!document) return;
    load.Roots_ = BuildScene(*document, assets);
    load.IsFound_ = true;
  }

  void OnFrameStart() override {
    // The queue is emptied first, so an unload asked for while a scene closes waits for the next
    // frame and cannot disturb this loop.
    for (const auto& [scene, operation] : std::exchange(Unloads_, {})) {
      if (scene) World::Current().CloseScene(*scene);
      operation->MarkDone();
      // The heaps of the loading and decoding threads would otherwise stay as large as they ever were.
      World::Current().GetWorkers().Submit([] { malloc_trim(0); }, [] {});
    }
    for (size_t i = 0; i < Loads_.size(); ++i) {  // a create hook may ask for another
      // A copy of the pointer, since a load added by a hook may reallocate Loads_.
      const std::shared_ptr<SceneLoad> load = Loads_[i];
      if (load->IsReady_ && !load->IsHeld_) Activate(*load);
    }
    std::erase_if(Loads_, [](const auto& load) { return load->IsDone(); });
  }

  static void Activate(SceneLoad& load) {
    World& world = World::Current();
    // Moved to a local, so that an early return frees the objects even if the caller keeps the
    // operation.
    std::vector<std::unique_ptr<Object>> roots = std::move(load.Roots_);
    load.MarkDone();
    if (!load.Scene_) return;  // unloaded while it was on its way
    if (!load.IsFound_) return world.CloseScene(*load.Scene_);
    if (load.Mode_ == LoadMode::Single) {
      for (const Ref<Scene>& other : world.Scenes()) {
        if (other != load.Scene_) world.CloseScene(*other);
      }
    }
    world.Populate(*load.Scene_, std::move(roots));
  }

  std::vector<std::shared_ptr<SceneLoad>> Loads_;
  std::vector<std::pair<Ref<Scene>, std::shared_ptr<Operation>>> Unloads_;
};

std::shared_ptr<SceneLoad> LoadScene(std::string name, LoadMode mode) {
  return Global<SceneLoader>().Load(std::move(name), mode);
}

std::shared_ptr<Operation> UnloadScene(Ref<Scene> scene) { return Global<SceneLoader>().Unload(scene); }

}  // namespace engine
