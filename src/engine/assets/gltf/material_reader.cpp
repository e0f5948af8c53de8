/*
 * Reads glTF images and materials into the model's own structures. `KeepImageBytes` is the
 * parser's image callback and merely stores encoded bytes. Decoding waits for `ReadImage`, which
 * fetches a buffer view's bytes through the range check in `ReadView`. `ReadMaterial` touches no
 * pixels, as its textures name images by index.
 */
#include <stb/stb_image.h>

#include "engine/assets/gltf/readers.h"

namespace engine::gltf {
namespace {

constexpr int LongestImageSide = 16384;

template <class V>
V ToVector(const std::vector<double>& numbers, V vector) {
  // A list of the wrong length leaves the default: a base colour of three numbers stays (1, 1, 1,
  // 1). `V` must consist of floats alone for this count to hold.
  if (numbers.size() != sizeof(V) / sizeof(float)) return vector;
  for (size_t i = 0; i < numbers.size(); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

ModelTexture ReadTexture(const tinygltf::Model& file, int index) {
  if (index < 0) return {};
  const tinygltf::Texture& texture = At(file.textures, index, "texture");
  if (texture.source < 0) return {};
  // Called only for its exception, so that a material cannot carry an index to an image that does
  // not exist.
  At(file.images, texture.source, "image");
  if (texture.sampler < 0) return {texture.source};
  // Only the horizontal wrap mode is looked at, and mirrored repeat counts as repeat. A filter
  // that is not given counts as smooth, since it differs from nearest.
  const tinygltf::Sampler& sampler = At(file.samplers, texture.sampler, "sampler");
  return {texture.source, sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
          sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST};
}

// Multiplies the emissive colour, so a strength of 4 turns 0.5 into 2. Without the extension, 1
// leaves the colour alone.
float EmissionStrength(const tinygltf::Material& material) {
  const auto extension = material.extensions.find("KHR_materials_emissive_strength");
  if (extension == material.extensions.end() || !extension->second.Has("emissiveStrength")) return 1;
  return static_cast<float>(extension->second.Get("emissiveStrength").GetNumberAsDouble());
}

}  // namespace

bool KeepImageBytes(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                    int /*width*/, int /*height*/, const unsigned char* bytes, int size,
                    void* /*user_data*/) {
  // The parser has not checked a buffer view's range, so those bytes must not be touched here.
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  // Success is reported even when nothing was stored; `ReadImage` throws later if the image is
  // unusable.
  return true;
}

ImageData ReadImage(const tinygltf::Model& file, const tinygltf::Image& image) {
  const std::string name = image.uri.empty() ? image.name : image.uri;
  const auto bytes = image.bufferView == -1 ? std::span(image.image) : ReadView(file, image.bufferView);
  const auto size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Reads only the header, so an oversized image is refused before its pixels are allocated. At
  // the limit they take 16384 * 16384 * 4 bytes, which is 1 GiB.
  const bool fits = size > 0 && stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) &&
                    std::max(width, height) <= LongestImageSide;
  // The final 4 asks for four channels whatever the file has, which the size computed below relies
  // on. The pointer frees the pixels even if copying them throws.
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      fits ? stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4) : nullptr,
      stbi_image_free);
  if (!pixels) throw Broken("image \"" + name + "\" is missing or unreadable");
  return {name, width, height, {pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4}};
}

ModelMaterial ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& material) {
  using enum ModelMaterial::Blending;
  const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
  // An alpha mode other than "BLEND" or "MASK" comes out opaque. A broken texture reference throws
  // from here, so no half-read material is returned.
  return {
      .Name = material.name,
      .BaseColor = ToVector(surface.baseColorFactor, Vector4(1, 1, 1, 1)),
      .BaseTexture = ReadTexture(file, surface.baseColorTexture.index),
      .Emission = ToVector(material.emissiveFactor, Vector3(0, 0, 0)) * EmissionStrength(material),
      .EmissionTexture = ReadTexture(file, material.emissiveTexture.index),
      .Metallic = static_cast<float>(surface.metallicFactor),
      .Roughness = static_cast<float>(surface.roughnessFactor),
      .AlphaMode = material.alphaMode == "BLEND" ? Blend : (material.alphaMode == "MASK" ? Mask : Opaque),
      .AlphaCutoff = static_cast<float>(material.alphaCutoff),
      .DoubleSided = material.doubleSided,
      .Unlit = material.extensions.contains("KHR_materials_unlit"),
  };
}

}  // namespace engine::gltf
