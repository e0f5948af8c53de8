#include "app/content_roots.h"
#include "app/register_all.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"

int main() {
  const auto roots = game::FindContentRoots();
  if (roots.empty()) return 1;
  engine::Registry registry;
  game::RegisterAll(registry);

  engine::World world;
  world.Install<engine::Assets>(std::make_unique<engine::Assets>(registry, roots));
  const auto boot = engine::LoadScene("Boot", engine::LoadMode::Single);
  while (!boot->IsDone()) world.Step();
  return 0;
}
