#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// Within its scope, this process cannot write past the first `room` bytes of any file.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) : OldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &OldLimit_);
    const rlimit limit{room, OldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &OldLimit_);
    std::signal(SIGXFSZ, OldHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*OldHandler_)(int);
  rlimit OldLimit_{};
};

}  // namespace test
