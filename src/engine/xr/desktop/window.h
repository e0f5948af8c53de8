#pragma once

#include <memory>
#include <string>

#include "engine/render/gpu.h"

struct SDL_Window;

namespace engine {

/// The program's one window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
 public:
  /// Throws NoDisplayError, or std::runtime_error when there is no such context.
  explicit Window(const std::string& title);

  Gpu& GetGpu() { return *Gpu_; }
  /// All of its pixels.
  Viewport Area() const;
  /// Fills framebuffer 0 with black.
  void Clear();
  /// Puts a light dot with a dark rim in the middle of framebuffer 0.
  void MarkCenter();
  /// Shows what has been drawn into framebuffer 0.
  void Swap();

 private:
  struct VideoSystem {
    VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
  };

  VideoSystem Video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Handle_;
  std::unique_ptr<void, void (*)(void*)> Context_;
  std::unique_ptr<Gpu> Gpu_;
};

}  // namespace engine
