/*
 * Loads a glTF file from disk and converts it to a Model. Parse reads the bytes, tells the binary
 * form from the text form by the first four, and checks the JSON's nesting before the recursive
 * parser sees it. Convert then builds the parts in order of need: the scene looks at the finished
 * meshes, and the animations at the finished nodes. Faults travel as exceptions to ImportGltf,
 * which reports them.
 */
#include "engine/assets/gltf_import.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/gltf/readers.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// The parser reads nested values by recursion.
constexpr int DeepestJson = 256;

/// Extensions that change how geometry or images are stored cannot be ignored; the rest can.
void CheckExtensions(const tinygltf::Model& file) {
  for (const std::string& name : file.extensionsRequired) {
    if (name.ends_with("_compression") || name.ends_with("_basisu") || name.ends_with("_webp")) {
      throw gltf::Broken("the extension " + name + " is not supported");
    }
  }
}

void CheckNesting(std::string_view json) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < json.size(); ++i) {
    // Brackets inside strings do not count. An escaped quote never gets here, as the backslash
    // branch skips the character after it.
    if (json[i] == '"') in_string = !in_string;
    if (in_string) {
      if (json[i] == '\\') ++i;
    } else if (json[i] == '[' || json[i] == '{') {
      if (++depth > DeepestJson) throw gltf::Broken("the JSON is nested too deeply");
    } else if (json[i] == ']' || json[i] == '}') {
      --depth;
    }
  }
}

// A binary file begins with a 12-byte header, then the chunk's length and type in four bytes each,
// so the JSON starts at byte 20. A length that runs past the end is cut short by substr.
std::string_view JsonChunk(std::string_view glb) {
  constexpr size_t length_offset = 12, data_offset = 20;
  if (glb.size() < data_offset) return {};
  uint32_t length = 0;
  std::memcpy(&length, &glb[length_offset], sizeof length);
  return glb.substr(data_offset, length);
}

tinygltf::Model Parse(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw gltf::Broken("the file cannot be read");
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  // Taken before the padding below, so the parser is told the real size.
  const auto size = static_cast<unsigned>(bytes.size());
  const bool binary = bytes.starts_with("glTF");
  CheckNesting(binary ? JsonChunk(bytes) : bytes);
  // The parser's check of the binary chunk's length forgets the chunk's own eight-byte header.
  bytes.append(8, '\0');

  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(gltf::KeepImageBytes, nullptr);
  tinygltf::Model file;
  std::string error, warning;
  const std::string folder = path.parent_path().string();
  // The append may move the bytes, so the pointer is taken after it.
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (binary ? parser.LoadBinaryFromMemory(&file, &error, &warning, data, size, folder)
             : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, folder)) {
    return file;
  }
  throw gltf::Broken(error.empty() ? "not a glTF file" : error.substr(0, error.find('\n')));
}

Model Convert(const tinygltf::Model& file) {
  CheckExtensions(file);
  Model model;
  for (const auto& image : file.images) {
    model.Images.push_back(std::make_shared<ImageData>(gltf::ReadImage(file, image)));
  }
  for (const auto& material : file.materials) model.Materials.push_back(gltf::ReadMaterial(file, material));
  // Adds an entry for each file mesh, even one left without triangles, so that the file's mesh
  // numbers stay valid in the nodes.
  for (const auto& mesh : file.meshes)
    model.Meshes.push_back(std::make_shared<MeshData>(gltf::ReadMesh(file, mesh)));
  const gltf::NodePlaces places = gltf::ReadScene(file, model);
  for (const auto& source : file.animations) {
    ModelAnimation animation = gltf::ReadAnimation(file, source, model, places);
    if (animation.Name.empty()) animation.Name = "Animation" + std::to_string(model.Animations.size());
    model.Animations.push_back(std::move(animation));
  }
  return model;
}

}  // namespace

std::shared_ptr<const Model> ImportGltf(const std::filesystem::path& file) {
  try {
    return std::make_shared<Model>(Convert(Parse(file)));
  } catch (const std::exception& fault) {
    ContentError(file.string(), fault.what());
    return nullptr;
  }
}

}  // namespace engine
