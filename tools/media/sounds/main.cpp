// Synthesises the sample game's sounds and their lip-sync data below a media folder.

#include <fmt/format.h>

#include <exception>
#include <filesystem>

#include "media/sounds/shelf.h"

// The handler covers the whole body, so the first sound that fails ends the run with status 1.
// Files written before it stay in place.
int main(int argc, char** argv) try {
  using namespace media;
  if (argc != 2) {
    fmt::print(stderr, "usage: {0} MEDIA_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = std::filesystem::path(argv[1]) / "Sound";
  const Shelf effects(root / "Effects");
  MakePlayerSounds(effects);
  MakeFootsteps(effects);
  MakeMenuSounds(effects);
  MakePropSounds(effects);
  MakePhantomSounds(effects);
  MakeShogiSounds(effects);
  MakeMusic(Shelf(root / "Music"));
  MakeAmbiences(Shelf(root / "Ambience"));
  // Speak writes the clip path "Sound/Voices/" into the lip-sync text, so these folder names must
  // change together with it.
  MakeVoices(Shelf(root / "Voices"), Shelf(root / "LipSync"));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{0}\n", error.what());
  return 1;
}
