#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/model_template.h"
#include "engine/scene/fields.h"

namespace engine {

/// A record that remembers where it was written, for the errors that show only once a whole file is read.
struct Located {
  static void Describe(Fields<Located>& fields) { fields.OnRead<&Located::Remember>(); }
  void Remember(const Node& node, Reader&) { At = {.File = node.File, .Line = node.Line}; }

  Node At;
};

/// A list of `[time, value]`, the value being a flag, a colour, or one to four numbers.
struct WrittenKeys {
  static std::string Spelling() { return "list of [time, value]"; }
  void Read(const Node& node, Reader& reader);

  std::vector<std::pair<float, Vector4>> Keys;
};

struct TrackRecipe {
  enum class Interpolation { Linear, Smooth, Step };

  static void Describe(Fields<TrackRecipe>& fields);
  void CheckProperty(const Node& node, Reader& reader);

  std::string Path;
  std::string Property;
  WrittenKeys Keys;
  Interpolation Mode = Interpolation::Linear;
};

struct EventRecipe : AnimationEvent {
  static void Describe(Fields<EventRecipe>& fields);
};

/// A clip as content spells it.
struct ClipRecipe : Located {
  static void Describe(Fields<ClipRecipe>& fields);

  /// Reports what is wrong, and builds the rest.
  AnimationClip::Contents Build(const Model* model) const;
  const Model* SourceModel() const { return Source ? Source->GetModel().get() : nullptr; }

  std::shared_ptr<ModelTemplate> Source;
  std::string Animation;
  bool Loop = false;
  std::optional<float> Seconds;
  std::optional<std::string> RootNode;
  std::vector<EventRecipe> Events;
  std::map<std::string, WrittenKeys> Curves;
  std::vector<TrackRecipe> WrittenTracks;
};

/// Null when the model is, or has no animation of that name.
const ModelAnimation* FindAnimation(const Model* model, std::string_view name);

/// A clip that is an asset of its own; content knows it as "AnimationClip".
class WrittenClip : public AnimationClip, public ClipRecipe {
 public:
  static void Describe(Fields<WrittenClip>& fields);

 private:
  void Finish(const Node& node, Reader& reader);
};

}  // namespace engine
