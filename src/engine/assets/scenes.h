// Loading and unloading scenes, which live at "Scenes/<name>". Each takes effect at the start of a later
// frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"

namespace engine {

enum class LoadMode {
  Single,  ///< Replaces every scene, and becomes the active one. Kept objects stay.
  Additive,
};

/// A scene on its way in. The scene is read and built on a worker.
class SceneLoad : public Operation {
 public:
  /// Open from the start; none once the load has ended without a scene.
  Ref<Scene> GetScene() const { return Scene_; }
  /// While it is held nothing in the scene is created, and the operation is not done.
  void SetHeld(bool held) { IsHeld_ = held; }
  /// True once only the activation is left.
  bool IsReady() const { return IsReady_; }
  /// 0 while it is being read, 0.9 when ready, 1 when done.
  float Progress() const { return IsDone() ? 1.0f : IsReady_ ? 0.9f : 0.0f; }

 private:
  friend class SceneLoader;

  Ref<Scene> Scene_;
  LoadMode Mode_ = LoadMode::Additive;
  bool IsHeld_ = false;
  bool IsReady_ = false;
  bool IsFound_ = false;
  std::vector<std::unique_ptr<Object>> Roots_;
};

/// An unknown or unparsable scene is a content error, and ends the operation with no scene.
std::shared_ptr<SceneLoad> LoadScene(std::string name, LoadMode mode);
/// With no scene the operation just ends.
std::shared_ptr<Operation> UnloadScene(Ref<Scene> scene);

}  // namespace engine
