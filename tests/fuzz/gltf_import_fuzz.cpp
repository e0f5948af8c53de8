// Imports arbitrary bytes as a model, in the binary form when they begin like one and else in the text form.

#include <unistd.h>

#include <fstream>

#include "engine/assets/gltf_import.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetSink([](engine::LogType, std::string_view) {});
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file =
      std::filesystem::temp_directory_path() /
      engine::Format("lirra-fuzz-{0}.{1}", getpid(), bytes.starts_with("glTF") ? "glb" : "gltf");
  std::ofstream(file, std::ios::binary) << bytes;
  engine::ImportGltf(file);
  std::filesystem::remove(file);
  return 0;
}
