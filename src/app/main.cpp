/*
 * Starts the game: finds the content, fills the registry, picks a headset or else the desktop,
 * equips the world, loads the scene "Boot" and runs the loop until the world wants to quit. Errors
 * travel as exceptions up to main, which prints them and turns them into an exit status.
 */
#include <sysexits.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/content_roots.h"
#include "app/game_loop.h"
#include "app/heap.h"
#include "app/register_all.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/xr/desktop/desktop_device.h"
#include "engine/xr/desktop/no_display_error.h"
#include "engine/xr/headset.h"
#include "engine/xr/openxr/openxr_device.h"

namespace {

void Say(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  // Flushed at once, since stdout is buffered in full when it is not a terminal.
  std::fflush(stdout);
}

// Only a HeadsetError leads to the desktop. Other exceptions, and those of the desktop device
// itself, go on to main.
std::shared_ptr<engine::Device> PickDevice() {
  try {
    auto headset = engine::OpenHeadsetDevice("Lirra");
    Say(engine::Format("Lirra, in the headset: {0}\n", headset->Model()));
    return headset;
  } catch (const engine::HeadsetError& error) {
    Say(engine::Format("Not in a headset, because {0}.\n", error.what()));
  }
  auto device = engine::OpenDesktopDevice("Lirra");
  Say(engine::Format("Lirra, on the desktop:\n{0}", engine::DesktopControls()));
  return device;
}

void Play(const std::vector<std::filesystem::path>& content_roots) {
  // The registry and the device are declared before the world, so they are destroyed after it.
  engine::Registry registry;
  game::RegisterAll(registry);
  const std::shared_ptr<engine::Device> device = PickDevice();

  engine::World world(std::random_device{}());
  world.Install<engine::Assets>(std::make_unique<engine::Assets>(registry, content_roots));
  world.Install<engine::Headset>(std::make_unique<engine::Headset>(device));
  world.Get<engine::KeyValueStore>().Open(engine::UserDataFolder("lirra"));
  world.Get<engine::AudioSystem>().Open(engine::AudioOutput::SoundCard);

  engine::LoadScene("Boot", engine::LoadMode::Single);
  game::RunGameLoop(world, *device);
}

}  // namespace

int main() {
  game::KeepTheHeapSmall();
  try {
    const auto content_roots = game::FindContentRoots();
    // FindContentRoots has already printed what is missing.
    if (content_roots.empty()) return EXIT_FAILURE;
    Play(content_roots);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::Log::Notice("Lirra cannot run: {0}", error.what());
    // ./play knows this status.
    return dynamic_cast<const engine::NoDisplayError*>(&error) ? EX_UNAVAILABLE : EXIT_FAILURE;
  }
}
