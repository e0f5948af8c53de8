/*
 * Writes Lirra's everyday model, a separate mesh of her hair under a cap, and a second model in
 * another outfit with a hat. Each part is built in its own mesh, then moved into a file that
 * carries the whole shared skeleton.
 */
#include "media/models/character/lirra.h"

#include "media/models/character/face.h"
#include "media/models/models.h"

namespace media {
namespace {

void SaveLirra(const Outfit& outfit, const std::filesystem::path& path) {
  MeshBuilder body, face, hair, ribbon;
  BuildBody(body, outfit);
  BuildFace(face);
  BuildHair(hair, outfit);
  BuildRibbonTails(ribbon, outfit);

  // The builders are handed over by move below, so all drawing must be done before this point.
  ModelFile model(Rig::Get().Bones);
  model.AddSkinnedMesh("Body", std::move(body));
  model.AddSkinnedMesh("Face", std::move(face));
  model.AddSkinnedMesh("Hair", std::move(hair));
  model.AddSkinnedMesh("Ribbon", std::move(ribbon));
  model.Save(path);
}

/// A mesh to put in the place of her hair, on the same bones.
void SaveCap(const Outfit& outfit, const std::filesystem::path& path) {
  MeshBuilder hair;
  BuildCappedHair(hair, outfit);
  ModelFile model(Rig::Get().Bones);
  // The mesh bears the same name as the hair in the full model, which it is to replace, so the two
  // names must change together.
  model.AddSkinnedMesh("Hair", std::move(hair));
  model.Save(path);
}

}  // namespace

void MakeLirra(const std::filesystem::path& folder) {
  constexpr Outfit Everyday{.Dress = 0x2F6F8F,
                            .Blouse = 0xFFF3DE,
                            .Trim = 0xF0C060,
                            .Ribbon = 0xD83A44,
                            .Stockings = 0x4A3C4C,
                            .Shoes = 0x8A5232,
                            .WearsHat = false};
  SaveLirra(Everyday, folder / "Lirra.glb");
  SaveCap(Everyday, folder / "LirraCap.glb");
  SaveLirra({.Dress = 0xFFFAF0,
             .Blouse = 0xDDEFFA,
             .Trim = 0x7DB8E0,
             .Ribbon = 0x4E9BD8,
             .Stockings = 0xFFFFFF,
             .Shoes = 0xD9B27C,
             .WearsHat = true},
            folder / "LirraEnding.glb");
}

}  // namespace media
