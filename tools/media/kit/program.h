#pragma once

#include <filesystem>
#include <initializer_list>

namespace media {

using Maker = void (*)(const std::filesystem::path& folder);

/// The whole of a generator's `main`: calls each maker with `subfolder` of the folder named on the
/// command line, and returns the exit status.
int RunMakers(int argc, char** argv, const char* subfolder, std::initializer_list<Maker> makers);

}  // namespace media
