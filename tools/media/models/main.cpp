/*
 * Passes the command line and the list of makers to RunMakers, whose result becomes the exit code;
 * each entry takes the folder it writes into, so a new maker must be listed here as well as
 * declared in models.h.
 */
#include "media/kit/program.h"
#include "media/models/models.h"

int main(int argc, char** argv) {
  using namespace media;
  return RunMakers(argc, argv, "Models",
                   {
                       MakeLirra,
                       MakePhantom,
                       MakeMotions,
                       MakePlayerBody,
                       MakePlayerGear,
                       MakeRooms,
                       MakeFittings,
                       MakeOptics,
                       MakeMonitorRoom,
                       MakeFurniture,
                       MakeRailway,
                       MakeWorkshop,
                       MakeGarden,
                       MakePlants,
                       MakeTheatre,
                       MakeShogiSet,
                   });
}
