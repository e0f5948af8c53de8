// Reads arbitrary text as a scene, a template or a data asset, with every type of the game and the real
// content at hand.

#include "app/content_roots.h"
#include "app/register_all.h"
#include "engine/assets/object_builder.h"
#include "engine/core/log.h"

namespace {

struct Loader {
  Loader() {
    game::RegisterAll(Types);
    engine::Log::SetSink([](engine::LogType, std::string_view) {});
  }

  engine::Registry Types;
  engine::Assets Assets{Types, game::FindContentRoots()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Loader loader;
  engine::Assets& assets = loader.Assets;
  assets.Provide("Fuzzed", {reinterpret_cast<const char*>(data), size});

  if (const auto document = assets.ReadDocument("Fuzzed"); document && document->IsList()) {
    engine::BuildScene(*document, assets);
  } else if (const auto source = assets.Load<engine::Template>("Fuzzed")) {
    engine::BuildTemplate(*source, assets);
  }
  return 0;
}
