#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Ties a mesh or a texture to its copy on the GPU, which watches the counter to learn of changes and of its
/// owner's end. So neither needs a GL context, and either may be made and dropped on any thread.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}            // a copy of the owner is a new resource
  Revision& operator=(const Revision&) {  // NOLINT(bugprone-unhandled-self-assignment): nothing is copied
    Advance();
    return *this;
  }

  void Advance() { ++*Counter_; }
  const std::shared_ptr<uint32_t>& Counter() const { return Counter_; }

 private:
  std::shared_ptr<uint32_t> Counter_ = std::make_shared<uint32_t>(1);
};

}  // namespace engine
