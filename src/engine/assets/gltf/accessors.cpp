/*
 * Decodes glTF accessors into plain vectors and checks ranges and values on the way. `ReadFloats`
 * and `ReadIntegers` share `Read`, which decodes the base elements or starts from zeros, lays
 * sparse replacements over them and then requires finite numbers. Doubles carry the numbers in
 * between, because they hold every 32-bit integer and float exactly. `ReadView` and `WidthOf` are
 * the checked lookups beneath this.
 */
#include "engine/assets/gltf/accessors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

/// An accessor needs no buffer, so the size of the file does not bound its count.
constexpr size_t MostElements = size_t{1} << 24;

template <class Stored>
double Load(const uint8_t* bytes, bool normalized) {
  Stored value;
  // Copied because the bytes need not be aligned for `Stored`.
  std::memcpy(&value, bytes, sizeof value);
  if (!normalized) return value;
  // Divides by the type's largest value, so an unsigned byte of 255 gives 1. A signed byte of -128
  // would give about -1.008 and is raised to -1.
  return std::max(static_cast<double>(value) / std::numeric_limits<Stored>::max(), -1.0);
}

/// Evenly spaced elements in a buffer view.
struct Elements {
  int View = -1;
  // In bytes from the start of the view, whereas `Count` is in elements and `Width` in numbers per
  // element.
  size_t Offset = 0;
  size_t Count = 0;
  size_t Width = 1;
  int ComponentType = 0;
  bool Normalized = false;
};

std::pair<size_t, double (*)(const uint8_t*, bool)> SizeAndLoader(int component_type) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return {1, Load<int8_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {1, Load<uint8_t>};
    case TINYGLTF_COMPONENT_TYPE_SHORT: return {2, Load<int16_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {2, Load<uint16_t>};
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {4, Load<uint32_t>};
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      // Ignores the flag, since dividing by the largest float would shrink ordinary values to
      // almost nothing.
      return {4, [](const uint8_t* bytes, bool) { return Load<float>(bytes, false); }};
    default: throw Broken("an accessor has an unknown component type");
  }
}

std::vector<double> Decode(const tinygltf::Model& file, const Elements& elements) {
  // Returns before `Count - 1` below could wrap around, and before the view is looked up.
  if (elements.Count == 0) return {};
  const auto bytes = ReadView(file, elements.View);
  const auto [size, load] = SizeAndLoader(elements.ComponentType);
  const uint64_t packed = size * elements.Width;
  // A stride of 0 means tightly packed. Three floats take 12 bytes, so 0 becomes 12, while an
  // interleaved stride of 32 stays.
  const uint64_t stride = std::max<uint64_t>(file.bufferViews[elements.View].byteStride, packed);
  // The last element needs only its own bytes: 10 elements of 12 bytes at a stride of 32 need 32 *
  // 9 + 12 = 300. The offset is tested first so that the subtraction cannot wrap.
  if (elements.Offset > bytes.size() ||
      stride * (elements.Count - 1) + packed > bytes.size() - elements.Offset) {
    throw Broken("an accessor runs past the end of its buffer view");
  }
  std::vector<double> numbers;
  numbers.reserve(elements.Count * elements.Width);
  for (size_t i = 0; i < elements.Count; ++i) {
    const uint8_t* element = bytes.data() + elements.Offset + i * stride;
    for (size_t k = 0; k < elements.Width; ++k)
      numbers.push_back(load(element + k * size, elements.Normalized));
  }
  return numbers;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, size_t width,
                 std::vector<double>& numbers) {
  const auto& sparse = accessor.sparse;
  const auto count = static_cast<size_t>(sparse.count);
  // A negative count has become a huge one by the cast, so it is refused here too.
  if (count > accessor.count) throw Broken("a sparse accessor replaces more elements than it has");
  const auto places = Decode(file, {sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset),
                                    count, 1, sparse.indices.componentType, false});
  const auto values = Decode(file, {sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset),
                                    count, width, accessor.componentType, accessor.normalized});
  for (size_t i = 0; i < count; ++i) {
    // Written as a negation so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!(places[i] >= 0 && places[i] < static_cast<double>(accessor.count))) {
      throw Broken("a sparse index is out of range");
    }
    // With a width of 3, place 5 overwrites numbers 15 to 17.
    std::copy_n(&values[i * width], width, &numbers[static_cast<size_t>(places[i]) * width]);
  }
}

std::vector<double> Read(const tinygltf::Model& file, int index, size_t width) {
  // `WidthOf` also throws when the accessor does not exist, which makes the plain indexing below
  // valid.
  if (WidthOf(file, index) != width)
    throw Broken("accessor " + std::to_string(index) + " has the wrong type");
  const tinygltf::Accessor& accessor = file.accessors[index];
  if (accessor.count > MostElements) throw Broken("accessor " + std::to_string(index) + " is too long");
  std::vector<double> numbers = accessor.bufferView < 0
                                    ? std::vector<double>(accessor.count * width)
                                    : Decode(file, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                                    width, accessor.componentType, accessor.normalized});
  if (accessor.sparse.isSparse) ApplySparse(file, accessor, width, numbers);
  // Comes after the sparse step so that replaced values are checked too.
  if (!std::ranges::all_of(numbers, [](double number) { return std::isfinite(number); })) {
    throw Broken("accessor " + std::to_string(index) + " holds a number that is not finite");
  }
  return numbers;
}

}  // namespace

std::span<const uint8_t> ReadView(const tinygltf::Model& file, int view) {
  const tinygltf::BufferView& range = At(file.bufferViews, view, "buffer view");
  const std::span<const uint8_t> buffer = At(file.buffers, range.buffer, "buffer").data;
  // With 100 bytes, an offset of 90 and a length of 20, 20 exceeds the 10 that are left. Adding
  // offset and length instead could overflow.
  if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
    throw Broken("buffer view " + std::to_string(view) + " runs past the end of its buffer");
  }
  return buffer.subspan(range.byteOffset, range.byteLength);
}

size_t WidthOf(const tinygltf::Model& file, int accessor) {
  // An unknown type yields -1, which would become a huge `size_t`. As 0 it fails the width
  // comparison in `Read`.
  return std::max(tinygltf::GetNumComponentsInType(At(file.accessors, accessor, "accessor").type), 0);
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, size_t width) {
  const std::vector<double> numbers = Read(file, accessor, width);
  return {numbers.begin(), numbers.end()};
}

std::vector<uint32_t> ReadIntegers(const tinygltf::Model& file, int accessor, size_t width) {
  const std::vector<double> numbers = Read(file, accessor, width);
  const auto fits = [](double number) {
    // Converting a double outside this range to `uint32_t` would be undefined, so the test
    // precedes the conversion.
    return number >= 0 && number <= std::numeric_limits<uint32_t>::max();
  };
  if (!std::ranges::all_of(numbers, fits)) throw Broken("an index is out of range");
  return {numbers.begin(), numbers.end()};
}

}  // namespace engine::gltf
