/*
 * Runs a generator's makers in order and turns failure into an exit status: a wrong argument count
 * gives 2, and the first exception skips the remaining makers and gives 1.
 */
#include "media/kit/program.h"

#include <exception>
#include <iostream>

namespace media {

int RunMakers(int argc, char** argv, const char* subfolder, std::initializer_list<Maker> makers) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " MEDIA_FOLDER\n";
    return 2;
  }
  try {
    for (const Maker make : makers) make(std::filesystem::path(argv[1]) / subfolder);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace media
