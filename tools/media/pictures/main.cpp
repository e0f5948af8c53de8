/*
 * Runs the picture makers in two groups, one for the app's streaming assets and one for ordinary
 * pictures, each with its own default folder argument.
 */
#include "media/kit/paintings.h"
#include "media/kit/program.h"
#include "media/pictures/area_pictures.h"
#include "media/pictures/instruction_pictures.h"
#include "media/pictures/intro_pictures.h"

namespace media {
namespace {

void MakePaintings(const std::filesystem::path& folder) {
  PaintLandscape(512).Save(folder / "Landscape.png");
  PaintSeascape(512).Save(folder / "Seascape.png");
}

}  // namespace
}  // namespace media

int main(int argc, char** argv) {
  using namespace media;
  // A nonzero status ends the program here, before the second group starts.
  if (const int status = RunMakers(argc, argv, "StreamingAssets/Android", {MakeAreaPictures})) return status;
  return RunMakers(argc, argv, "Pictures",
                   {
                       MakePaintings,
                       MakeInstructionPictures,
                       MakeIntroPictures,
                   });
}
