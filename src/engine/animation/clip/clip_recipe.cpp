/*
 * Turns clips as content spells them into the contents of an AnimationClip. Keys and properties
 * are checked as they are read, and Build reports what it finds wrong and still builds the rest.
 * It starts from a model's animation, lets written tracks replace the model's, adds parameter
 * curves, hands the root's tracks to the root motion and settles the length. Whatever the written
 * interpolation, BuildKeys leaves plain keys joined by straight lines, so playback has one kind to
 * sample.
 */
#include "engine/animation/clip/clip_recipe.h"

#include <algorithm>

#include "engine/animation/clip/model_tracks.h"

namespace engine {
namespace {

using Interpolation = TrackRecipe::Interpolation;

Vector4 ReadValue(const Node& node, Reader& reader) {
  if (node.Text == "true" || node.Text == "false") return Vector4(node.Text == "true" ? 1 : 0);
  if (node.Text.starts_with('#')) {
    Color color;
    reader.Read(color, node);
    return color.ToVector();
  }
  // Missing numbers keep these defaults: [1, 2] becomes (1, 2, 0, 1), and a colour of three
  // numbers is opaque.
  Vector4 value(0, 0, 0, 1);
  if (node.IsList() && node.Items.size() < 4) {
    for (size_t i = 0; i < node.Items.size(); ++i) reader.Read(value[static_cast<int>(i)], node.Items[i]);
  } else {
    reader.Read(value, node);
  }
  return value;
}

/// The slope at a key for a curve that never overshoots: flat at the ends and wherever the keys turn round.
Vector4 SlopeAt(const WrittenKeys& written, size_t key) {
  const auto& keys = written.Keys;
  if (key == 0 || key + 1 == keys.size()) return {};
  const auto slope_to = [&](size_t end) {
    // Two keys may share a time, so the divisor is kept above 0.
    return (keys[end].second - keys[end - 1].second) / std::max(keys[end].first - keys[end - 1].first, 1e-6f);
  };
  const Vector4 before = slope_to(key), after = slope_to(key + 1);
  Vector4 slope;
  for (int i = 0; i < 4; ++i) {
    // The harmonic mean is at most twice the gentler slope: 1 before and 3 after give 2 * 1 * 3 /
    // 4 = 1.5.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

/// Euler angles are blended as numbers, so that two keys can make a whole turn.
KeyTrack BuildKeys(const WrittenKeys& written, Interpolation mode, bool is_euler) {
  const auto stored = [&](Vector4 value) { return is_euler ? ToKey(Euler(Vector3(value))) : value; };
  KeyTrack track;
  for (size_t i = 0; i < written.Keys.size(); ++i) {
    const auto [time, value] = written.Keys[i];
    // On the still empty track AddStep adds just the one key.
    if (i == 0 || mode == Interpolation::Step) {
      track.AddStep(time, stored(value));
      continue;
    }
    const auto [last_time, last_value] = written.Keys[i - 1];
    if (mode == Interpolation::Smooth) {
      // Hermite wants changes over the whole span, not per second: a slope of 1.5 over 0.5 s
      // becomes 0.75.
      const Vector4 out = SlopeAt(written, i - 1) * (time - last_time),
                    in = SlopeAt(written, i) * (time - last_time);
      track.AddCurve(time, [&](float t) { return stored(Hermite(last_value, out, value, in, t)); });
    } else if (is_euler && value != last_value) {
      // The angles are blended first and each piece is then stored as a rotation. With the two end
      // keys alone, a whole turn would start and end at the same rotation and stand still.
      track.AddCurve(time, [&](float t) { return stored(Lerp(last_value, value, t)); });
    } else {
      track.Add(time, stored(value));
    }
  }
  return track;
}

std::optional<std::pair<TrackTarget, std::string>> ParseProperty(const std::string& property) {
  using enum TrackTarget;
  for (const auto [name, target] :
       {std::pair("position", Position), {"rotation", Rotation}, {"scale", Scale}, {"active", Active}}) {
    if (property == name) return std::pair(target, "");
  }
  const size_t dot = property.find('.');
  if (dot == std::string::npos) return std::nullopt;
  // "morph.Smile" gives Morph and "Smile". The two prefixes are tested first, since any other
  // dotted name is kept whole as a component's field.
  if (property.starts_with("morph.")) return std::pair(Morph, property.substr(dot + 1));
  if (property.starts_with("material.")) return std::pair(Material, property.substr(dot + 1));
  return std::pair(Field, property);
}

/// A path names a track's object in full, or by the last of its names.
bool Names(std::string_view path, const ClipTrack& track) {
  return track.Path == path || (!path.empty() && track.Path.ends_with("/" + std::string(path)));
}

void AddTrack(const TrackRecipe& recipe, std::vector<ClipTrack>& tracks) {
  const auto property = ParseProperty(recipe.Property);
  if (!property || recipe.Keys.Keys.empty()) return;
  const auto& [target, name] = *property;
  // A later track replaces an earlier one of the same property. The path "Hand" also removes
  // "Arm/Hand", while an empty path matches only the animator's own object.
  std::erase_if(tracks, [&](const ClipTrack& track) {
    return track.Target == target && track.Name == name && Names(recipe.Path, track);
  });
  // Flags jump whatever mode is written, so they never pass through values between two keys.
  const bool is_flag = target == TrackTarget::Active || name.ends_with(".enabled");
  const Interpolation mode = is_flag ? Interpolation::Step : recipe.Mode;
  tracks.push_back(
      {recipe.Path, target, name, BuildKeys(recipe.Keys, mode, target == TrackTarget::Rotation)});
}

}  // namespace

void WrittenKeys::Read(const Node& node, Reader& reader) {
  Keys.clear();
  if (!node.IsList() || node.Items.empty()) return node.Error("expected a list of [time, value]");
  for (const Node& key : node.Items) {
    if (!key.IsList() || key.Items.size() != 2) return key.Error("expected [time, value]");
    float time = 0;
    reader.Read(time, key.Items[0]);
    // Equal times are allowed and make a jump. After an error the keys read so far stay.
    if (!std::isfinite(time) || time < (Keys.empty() ? 0 : Keys.back().first)) {
      return key.Error("the times of keys must rise from 0");
    }
    Keys.emplace_back(time, ReadValue(key.Items[1], reader));
  }
}

void TrackRecipe::Describe(Fields<TrackRecipe>& fields) {
  fields.Add("path", &TrackRecipe::Path);
  fields.Add("property", &TrackRecipe::Property).Required();
  fields.Add("keys", &TrackRecipe::Keys).Required();
  fields.Add("interpolation", &TrackRecipe::Mode);
  fields.OnRead<&TrackRecipe::CheckProperty>();
}

void TrackRecipe::CheckProperty(const Node& node, Reader& reader) {
  const auto property = ParseProperty(Property);
  if (!property) return node.Error(Format("\"{0}\" is no property that can be animated", Property));
  // Only component fields can be looked up among the types; morph and material names pass
  // unchecked here.
  if (property->first != TrackTarget::Field) return;
  const size_t dot = Property.find('.');
  const TypeInfo* const type = reader.Types().Find(Property.substr(0, dot));
  const std::string key = Property.substr(dot + 1);
  if (!type || (key != "enabled" && !type->FindField(key)))
    node.Error(Format("there is no field \"{0}\"", Property));
}

void EventRecipe::Describe(Fields<EventRecipe>& fields) {
  fields.Add("time", &EventRecipe::Time).Required().Range(0, Infinity);
  fields.Add("name", &EventRecipe::Name).Required();
}

void ClipRecipe::Describe(Fields<ClipRecipe>& fields) {
  fields.Inherit<Located>();
  fields.Add("model", &ClipRecipe::Source);
  fields.Add("animation", &ClipRecipe::Animation);
  fields.Add("loop", &ClipRecipe::Loop);
  fields.Add("length", &ClipRecipe::Seconds);
  fields.Add("rootMotion", &ClipRecipe::RootNode);
  fields.Add("events", &ClipRecipe::Events);
  fields.Add("curves", &ClipRecipe::Curves);
  fields.Add("tracks", &ClipRecipe::WrittenTracks);
}

AnimationClip::Contents ClipRecipe::Build(const Model* model) const {
  AnimationClip::Contents clip{.Events = {Events.begin(), Events.end()}, .Loops = Loop};
  if (const ModelAnimation* animation = FindAnimation(model, Animation)) {
    clip.Tracks = TracksOf(*model, *animation);
    clip.Length = animation->Duration;
  } else if (!Animation.empty()) {
    At.Error(Format("the model has no animation \"{0}\"", Animation));
  }
  for (const TrackRecipe& track : WrittenTracks) AddTrack(track, clip.Tracks);
  for (const auto& [parameter, keys] : Curves) {
    // A track needs at least one key, since Times().back() is read below.
    if (keys.Keys.empty()) continue;
    clip.Tracks.push_back(
        {"", TrackTarget::Parameter, parameter, BuildKeys(keys, Interpolation::Linear, false)});
  }

  for (ClipTrack& track : clip.Tracks) {
    const bool is_root = RootNode && !RootNode->empty() && Names(*RootNode, track);
    if (is_root && track.Target == TrackTarget::Position) clip.Root.TakeMovement(track.Keys);
    if (is_root && track.Target == TrackTarget::Rotation) clip.Root.TakeYaw(track.Keys);
    if (track.Target == TrackTarget::Rotation) track.Keys.AlignRotations();
    // Measured before Compact, which cuts equal keys to a single one at 0: a value held for 2 s
    // must still give a length of 2.
    clip.Length = std::max(clip.Length, track.Keys.Times().back());
    track.Keys.Compact();
  }

  // Events at the same time keep their written order, and the check below need look only at the
  // last one.
  std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
  // A written length overrides the measured one, be it shorter or longer; a negative one becomes
  // 0, a mere pose.
  if (Seconds && std::isfinite(*Seconds)) clip.Length = std::max(*Seconds, 0.0f);
  if (!clip.Events.empty() && clip.Events.back().Time > clip.Length + 1e-4f) {
    At.Error(Format("the event \"{0}\" lies after the clip's end", clip.Events.back().Name));
  }
  return clip;
}

// The result points into the model's own list, so it lasts no longer than the model. Of equal
// names the first wins.
const ModelAnimation* FindAnimation(const Model* model, std::string_view name) {
  if (!model) return nullptr;
  const std::vector<ModelAnimation>& animations = model->Animations;
  const auto found = std::ranges::find(animations, name, &ModelAnimation::Name);
  return found == animations.end() ? nullptr : &*found;
}

void WrittenClip::Describe(Fields<WrittenClip>& fields) {
  fields.Inherit<ClipRecipe>();
  fields.OnRead<&WrittenClip::Finish>();
}

// Changing the recipe's fields after this does not alter Contents_.
void WrittenClip::Finish(const Node&, Reader&) { Contents_ = Build(SourceModel()); }

}  // namespace engine
