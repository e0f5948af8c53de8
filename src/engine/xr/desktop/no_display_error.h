#pragma once

#include <stdexcept>

namespace engine {

/// A window was asked for on a machine that has nowhere to show one.
class NoDisplayError : public std::runtime_error {
 public:
  NoDisplayError() : std::runtime_error("there is no display") {}
};

}  // namespace engine
