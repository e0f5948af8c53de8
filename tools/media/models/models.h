#pragma once

#include <filesystem>

#include "media/kit/model_file.h"

// Each of these writes its files into the folder of the models.

namespace media {

void MakeLirra(const std::filesystem::path& folder);
void MakePhantom(const std::filesystem::path& folder);
/// The clips that Lirra and the phantom share.
void MakeMotions(const std::filesystem::path& folder);

void MakePlayerBody(const std::filesystem::path& folder);
/// The wheelchair, the switch and a link of the chains.
void MakePlayerGear(const std::filesystem::path& folder);
void MakeRooms(const std::filesystem::path& folder);
/// What hangs on a wall or from a ceiling.
void MakeFittings(const std::filesystem::path& folder);
void MakeOptics(const std::filesystem::path& folder);
void MakeFurniture(const std::filesystem::path& folder);
void MakePlants(const std::filesystem::path& folder);
void MakeTheatre(const std::filesystem::path& folder);
void MakeGarden(const std::filesystem::path& folder);
void MakeRailway(const std::filesystem::path& folder);
void MakeWorkshop(const std::filesystem::path& folder);
void MakeMonitorRoom(const std::filesystem::path& folder);
/// The table, its drawer and brush, and the pieces.
void MakeShogiSet(const std::filesystem::path& folder);

}  // namespace media
