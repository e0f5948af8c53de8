#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// A scene's ambient light, fog and sky.
struct Atmosphere {
  Color AmbientSky{0.4f, 0.39f, 0.41f, 1};     ///< On what faces up.
  Color AmbientGround{0.26f, 0.2f, 0.16f, 1};  ///< On what faces down.
  bool Fog = false;
  engine::FogMode FogMode = FogMode::Linear;
  Color FogColor = Color::Black;  ///< The spot fog's too.
  float FogStartDistance = 0;
  float FogEndDistance = 300;
  float FogDensity = 0.01f;
  std::shared_ptr<Material> Skybox;
};

/// Gives its scene an atmosphere, which is in force while that scene is the active one.
class Environment : public Component, public Atmosphere {
 public:
  static void Describe(Fields<Environment>& fields);

  /// The active scene's, to read or to change. A scene with no Environment starts from the defaults.
  static Atmosphere& Active();

 private:
  void OnCreate() override { Roster<Environment>::Join(*this); }
  void OnDestroy() override { Roster<Environment>::Leave(*this); }
};

}  // namespace engine
