/*
 * Lists the fields of an Environment by name and finds the atmosphere in force. Active looks for
 * an Environment in the active scene and otherwise hands out a shared spare.
 */
#include "engine/render/environment.h"

namespace engine {
namespace {

/// Stands in while the active scene has no Environment.
struct SpareAtmosphere {
  Ref<Scene> User;
  Atmosphere Value;
};

}  // namespace

void Environment::Describe(Fields<Environment>& fields) {
  fields.Add("ambientSky", &Environment::AmbientSky);
  fields.Add("ambientGround", &Environment::AmbientGround);
  fields.Add("fog", &Environment::Fog);
  fields.Add("fogMode", &Environment::FogMode);
  fields.Add("fogColor", &Environment::FogColor);
  fields.Add("fogStart", &Environment::FogStartDistance);
  fields.Add("fogEnd", &Environment::FogEndDistance);
  fields.Add("fogDensity", &Environment::FogDensity);
  fields.Add("skybox", &Environment::Skybox);
}

Atmosphere& Environment::Active() {
  Scene& scene = World::Current().ActiveScene();
  for (Environment* environment : Roster<Environment>::All()) {
    if (environment->Owner().GetScene() == &scene) return *environment;
  }
  SpareAtmosphere& spare = Global<SpareAtmosphere>();
  // The spare serves one scene at a time: changes last while the same scene asks, and another
  // scene that asks resets it to the defaults.
  if (spare.User != &scene) spare = {scene, {}};
  return spare.Value;
}

}  // namespace engine
