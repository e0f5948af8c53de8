/*
 * Converts a glTF animation into the model's channels and leaves out those that move nothing in
 * the model. `ReadAnimation` settles a channel's target and width first, because `ReadKeys` needs
 * both to read and count the values. Mirroring into the engine's space comes last, once the count
 * is known to be right. The duration is the latest key time of the channels kept.
 */
#include <algorithm>
#include <optional>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

using Property = ModelChannel::Property;
using Interpolation = ModelChannel::Interpolation;

std::optional<Property> PropertyNamed(const std::string& path) {
  if (path == "translation") return Property::Position;
  if (path == "rotation") return Property::Rotation;
  if (path == "scale") return Property::Scale;
  if (path == "weights") return Property::MorphWeights;
  return std::nullopt;
}

uint32_t WidthOf(Property property, const Model& model, const ModelNode& node) {
  if (property != Property::MorphWeights) return property == Property::Rotation ? 4 : 3;
  // A node without a mesh, or a mesh without morph targets, gives 0, and `ReadAnimation` then
  // skips the channel.
  return node.Mesh < 0 ? 0 : static_cast<uint32_t>(model.Meshes[node.Mesh]->MorphTargets.size());
}

void Mirror(ModelChannel& channel) {
  // Steps by width and not by key, so the tangents of cubic keys are mirrored along with the
  // values. A width of 0 would never end the loop.
  for (size_t i = 0; i < channel.Values.size(); i += channel.Width) {
    float* value = &channel.Values[i];
    if (channel.Target == Property::Position) value[0] = -value[0];
    if (channel.Target == Property::Rotation) {
      // Numbers run x, y, z, w, so y and z change sign, as in `Mirrored`.
      value[1] = -value[1];
      value[2] = -value[2];
    }
  }
}

void ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, ModelChannel& channel) {
  if (sampler.interpolation == "STEP") channel.Mode = Interpolation::Step;
  if (sampler.interpolation == "CUBICSPLINE") channel.Mode = Interpolation::Cubic;
  channel.Times = ReadFloats(file, sampler.input, 1);
  // Morph weights are stored one number per element, so they are read with a width of 1 whatever
  // the channel's width.
  channel.Values =
      ReadFloats(file, sampler.output, channel.Target == Property::MorphWeights ? 1 : channel.Width);
  // Equal neighbouring times are allowed. The list is not empty after this, which `Times.back()`
  // in `ReadAnimation` depends on.
  if (channel.Times.empty() || !std::ranges::is_sorted(channel.Times)) {
    throw Broken("an animation's key times are missing or out of order");
  }
  const size_t values_per_key = channel.Mode == Interpolation::Cubic ? 3 : 1;
  // Ten cubic rotation keys need 10 * 3 * 4 = 120 numbers, and ten stepped keys for five morph
  // targets need 10 * 1 * 5 = 50.
  if (channel.Values.size() != channel.Times.size() * values_per_key * channel.Width) {
    throw Broken("an animation's times and values differ in number");
  }
  Mirror(channel);
}

}  // namespace

ModelAnimation ReadAnimation(const tinygltf::Model& file, const tinygltf::Animation& animation,
                             const Model& model, const NodePlaces& places) {
  ModelAnimation result{.Name = animation.name};
  for (const tinygltf::AnimationChannel& source : animation.channels) {
    const std::optional<Property> property = PropertyNamed(source.target_path);
    if (!property || source.target_node < 0) continue;  // only an extension could say what it moves
    // An index outside the list throws, while a negative entry in it only skips the channel.
    const int32_t node = At(places, source.target_node, "node");
    if (node < 0) continue;
    ModelChannel channel{
        .Node = node, .Target = *property, .Width = WidthOf(*property, model, model.Nodes[node])};
    if (channel.Width == 0) continue;
    ReadKeys(file, At(animation.samplers, source.sampler, "animation sampler"), channel);
    result.Duration = std::max(result.Duration, channel.Times.back());
    result.Channels.push_back(std::move(channel));
  }
  return result;
}

}  // namespace engine::gltf
