#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/workers.h"
#include "engine/scene/scene.h"

namespace engine {

class Scheduler;

enum class Phase : uint8_t { PhysicsStep, Update, Animate, LateUpdate };

/// A global that takes part in the frame. Systems run in the order in which they came into being.
class System : public Entity {
 public:
  /// First thing in a frame: devices and answers from outside.
  virtual void OnFrameStart() {}
  /// After the components' physics-step hooks.
  virtual void OnPhysicsStep() {}
  /// Last thing in a frame, after destruction: sound. Drawing is the caller's, between frames.
  virtual void OnFrameEnd() {}
};

/// A whole running game: its scenes, clock and globals. One at a time is current, on the thread that made it.
class World {
 public:
  explicit World(uint32_t seed = 0);
  World(const World&) = delete;
  /// Destroys every object, with its hooks, then the globals, latest first.
  ~World();

  /// Throws on a thread that has no world, such as a loading thread.
  static World& Current();

  /// Advances the world by one frame of 1/72 s. The order of the frame is written there.
  void Step();
  /// Makes each frame begin by waiting for the workers, so that a run does not depend on how fast they are.
  void SetWaitsForWorkers(bool waits) { WaitsForWorkers_ = waits; }
  Workers& GetWorkers() { return *Workers_; }

  void RequestQuit() { WantsToQuit_ = true; }
  bool WantsToQuit() const { return WantsToQuit_; }

  // Globals: at most one of each type.

  /// Null when there is none.
  template <class T>
  T* Find() const {
    const size_t index = GlobalIndex<T>();
    return index < Globals_.size() ? static_cast<T*>(Globals_[index]) : nullptr;
  }
  /// Made on first use. A type that needs arguments, or an interface, must have been installed: else it
  /// throws.
  template <class T>
  T& Get() {
    if (T* const found = Find<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return Install<T>(std::make_unique<T>());
    } else {
      detail::ThrowEmptyRef(TypeName<T>());
    }
  }
  /// Makes `global` the world's T, as the program does with the devices that it has picked.
  template <class T>
  T& Install(std::type_identity_t<std::shared_ptr<T>> global) {
    T& result = *global;
    if constexpr (std::derived_from<T, System>) Systems_.push_back(&result);
    AddGlobal(GlobalIndex<T>(), std::move(global));
    return result;
  }

  // Scenes. Loading them from content is in engine/assets/scenes.h.

  /// In the order in which they were opened, loaded or not.
  std::vector<Ref<Scene>> Scenes() const;
  /// The earliest open scene of that name.
  Scene* FindScene(std::string_view name) const;
  /// Where new objects go. There always is one.
  Scene& ActiveScene() const { return *ActiveScene_; }
  /// Refused, with false, for a scene that is not loaded.
  bool SetActiveScene(Scene& scene);
  /// Moves the object's whole tree out of its scene, so that it survives every load.
  void KeepAcrossLoads(Object& object);

  Scene& OpenScene(std::string name);
  /// Puts the objects into the scene, marks it loaded and runs their create and enable hooks.
  void Populate(Scene& scene, std::vector<std::unique_ptr<Object>> roots);
  /// Destroys the scene and its objects at once, so it must not be called from a hook or a sequence.
  void CloseScene(Scene& scene);
  /// Puts a loose object under `parent` (its local pose kept) or at the top of the active scene, and runs its
  /// hooks.
  Object& Adopt(std::unique_ptr<Object> object, Object* parent = nullptr);

  /// Every top-level object, scene by scene, the kept ones first.
  std::vector<Object*> Roots() const;
  /// Active objects only.
  std::vector<Ref<Object>> FindWithTag(std::string_view tag) const;
  /// By "Top/Child" in any scene, or else the first of that name at any depth. Inactive ones too.
  Object* FindObject(std::string_view path) const;
  template <class T>
  std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (Object* root : Roots()) root->Walk([&found](Object& object) { object.Collect(found); }, search);
    return found;
  }

  Scheduler& GetScheduler() { return *Scheduler_; }

 private:
  friend class Component;
  friend class Object;

  struct OwnedGlobal {
    size_t Index;
    std::shared_ptr<void> Value;
  };

  static size_t NextGlobalIndex();
  template <class T>
  static size_t GlobalIndex() {
    static const size_t index = NextGlobalIndex();
    return index;
  }
  void AddGlobal(size_t index, std::shared_ptr<void> global);
  void RunSystems(void (System::*hook)());
  void DestroyDoomed();
  /// Runs the last hooks of every component in the trees and then frees them.
  void DestroyNow(std::vector<Ref<Object>> objects);
  void DestroyNow(Component& component);

  std::unique_ptr<Workers> Workers_;
  std::unique_ptr<Scheduler> Scheduler_;
  std::vector<void*> Globals_;  // by GlobalIndex
  std::vector<OwnedGlobal> OwnedGlobals_;
  std::vector<System*> Systems_;
  Scene Kept_{"(kept)"};
  std::vector<std::unique_ptr<Scene>> Scenes_;
  Scene* ActiveScene_ = &Kept_;
  std::vector<Ref<Entity>> Doomed_;
  bool WaitsForWorkers_ = false;
  bool WantsToQuit_ = false;
};

/// The current world's one T. This is where the statics of the engine and the game live.
template <class T>
T& Global() {
  return World::Current().Get<T>();
}

/// Reports an error that a callback raised, with the path of the object that it ran for.
void ReportFault(const Entity* culprit, const std::exception& error);

/// Runs a callback; an error that it raises is reported and goes no further.
template <class Function>
void Guarded(const Entity* culprit, Function&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    ReportFault(culprit, error);
  }
}

}  // namespace engine
