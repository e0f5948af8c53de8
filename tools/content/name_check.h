#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {
class AnimatorController;
class LevelFsm;
class TimelineTrack;
}  // namespace engine

namespace tools {

enum class NameKind { Event, Variable, AnimatorParameter, AnimatorState, Track };

/// Checks the names whose owner is known only when the game runs: an event for another machine, a character's
/// parameter. Each must exist somewhere in the content.
class NameCheck {
 public:
  void Add(std::unique_ptr<engine::Object> root);
  void Add(const std::shared_ptr<engine::Asset>& asset);

  /// Call it once everything has been added.
  void Check(const engine::Node& document) const;

 private:
  void CheckBelow(const engine::Node& node, std::string_view key, NameKind kind) const;
  void CheckValue(const engine::Node& value, NameKind kind) const;
  bool Exists(NameKind kind, std::string_view name) const;

  std::vector<std::unique_ptr<engine::Object>> Roots_;
  std::vector<engine::LevelFsm*> Machines_;
  std::vector<const engine::TimelineTrack*> Tracks_;
  std::vector<std::shared_ptr<const engine::AnimatorController>> Controllers_;
};

}  // namespace tools
