#pragma once

#include <string>

#include "engine/core/format.h"

namespace test {

/// A scene's text, built from beams and whatever they meet. It sees to it that every spot has a slot.
class BeamScene {
 public:
  /// Adds a top-level object.
  BeamScene& Add(std::string_view object) {
    Objects_ += engine::Format("- {0}\n", object);
    return *this;
  }

  /// The text of a beam that will be at `path`. `keys` are its object's, `fields` its ReflectedLight's.
  std::string Beam(const std::string& path, std::string_view keys, std::string_view fields) {
    Spots_ += "/" + path + "/Spot, ";
    return engine::Format(
        "{{name: {0}, template: Beams/Beam, components: [ReflectedLight: {{{2}}}], overrides: "
        "{{Spot: {{components: [ReflectedLightProjector: {{_Manager: /Projectors}}]}}}}, {1}}}",
        path.substr(path.rfind('/') + 1), keys, fields);
  }

  /// A source that shines along +z.
  BeamScene& Source(const std::string& name, std::string_view position, std::string_view color = "Yellow") {
    return Add(Beam(name, engine::Format("position: {0}, rotation: [90, 0, 0]", position),
                    engine::Format("_LightSource: true, _LightColor: {0}", color)));
  }

  /// A mirror, 2 cm thick, that sends a yellow beam along +z off to +x. The out-beam is "<name>Out".
  BeamScene& Mirror(const std::string& name, std::string_view position,
                    std::string_view type = "TotalReflection",
                    std::string_view collider = "BoxCollider: {size: [1, 1, 0.02], center: [0, 0, 0.01]}") {
    Add(
        engine::Format("{{name: {0}, position: {1}, rotation: [0, -45, 0], components: [{3}, MeshRenderer: "
                       "Quad, LightReflector: "
                       "{{_ReflectorEffect: ., _IncidentLightVector: _In, _ReflectionType: {2}, "
                       "_ReflectionInfoList: [ReflectedLight: /{0}Out]}}]}}",
                       name, position, type, collider));
    return Add(Beam(name + "Out", "", ""));
  }

  /// A box that shows spots.
  BeamScene& Wall(std::string_view name, std::string_view position, std::string_view size) {
    return Add(
        engine::Format("{{name: {0}, position: {1}, scale: {2}, components: [BoxCollider, MeshRenderer: "
                       "Cube, RenderProjectorObject: "
                       "{{_ProjectorRenderer: ., _IndicesProperty: _ProjectorIndices, _RenderCountProperty: "
                       "_ProjectorCount, "
                       "_FloatPropertyNames: [_Animated]}}]}}",
                       name, position, size));
  }

  std::string Yaml() const {
    return Objects_ + engine::Format(
                          "- {{name: Projectors, template: Beams/Projectors, components: "
                          "[LightProjectorManager: {{_LightProjectors: [{0}]}}]}}\n",
                          Spots_);
  }

 private:
  std::string Objects_;
  std::string Spots_;
};

}  // namespace test
