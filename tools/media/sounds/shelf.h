#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "media/synth/wave.h"

namespace media {

/// One folder of generated sounds.
class Shelf {
 public:
  explicit Shelf(std::filesystem::path folder);

  /// Writes "<id>.wav", scaled so that its loudest sample is `peak`.
  void Put(std::string_view id, float peak, const Wave& wave) const { Put(id, peak, std::vector{wave}); }
  void Put(std::string_view id, float peak, const std::vector<Wave>& channels) const;
  /// Writes the numbered variations "<prefix>01" and so on, each from its own dice.
  void PutFamily(std::string_view prefix, int first, int last, float peak,
                 const std::function<Wave(Dice&)>& make) const;
  void PutText(const std::string& file_name, std::string_view text) const;

 private:
  std::filesystem::path Folder_;
};

void MakePlayerSounds(const Shelf& shelf);
void MakeFootsteps(const Shelf& shelf);
void MakeMenuSounds(const Shelf& shelf);
void MakePropSounds(const Shelf& shelf);
void MakePhantomSounds(const Shelf& shelf);
void MakeShogiSounds(const Shelf& shelf);
void MakeMusic(const Shelf& shelf);
void MakeAmbiences(const Shelf& shelf);
void MakeVoices(const Shelf& shelf, const Shelf& lip_shelf);

}  // namespace media
