#pragma once

#include <memory>

namespace engine {

class Gpu;

/// A GL context that needs no display, for taking pictures. Throws std::runtime_error when there is no
/// driver.
class HeadlessContext {
 public:
  HeadlessContext();
  ~HeadlessContext();

  /// Makes the context current on this thread.
  Gpu& Use();

 private:
  void* Display_ = nullptr;
  void* Context_ = nullptr;
  std::unique_ptr<Gpu> Gpu_;
};

}  // namespace engine
