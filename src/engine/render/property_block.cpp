/*
 * Stores shader values of different kinds as runs of floats in one array, with an entry for each
 * name that tells where its run starts and how long it is. The setters get their run from `Make`,
 * and the getters look it up with `Find`. `Remove` closes the gap that a run leaves, so the array
 * stays packed. Entries stand in the same order as their runs, which both `Make` and `Remove` rely
 * on and keep up.
 */
#include "engine/render/property_block.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "engine/render/texture.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

template <class T>
T ReadAs(const Node& node, Reader& reader) {
  T value{};
  reader.Read(value, node);
  return value;
}

}  // namespace

void PropertyBlock::SetFloats(PropertyId id, std::span<const float> values) {
  // `Make` may move the numbers, so `begin()` has to be taken after it, and `values` must not be a
  // view into this same block.
  const Entry& entry = Make(id, values.size());
  std::ranges::copy(values, Numbers_.begin() + entry.First);
}

void PropertyBlock::SetVectors(PropertyId id, std::span<const Vector4> values) {
  // Relies on a `Vector4` being four floats without padding, as `SetMatrices` does on sixteen.
  SetFloats(id, {reinterpret_cast<const float*>(values.data()), values.size() * 4});
}

void PropertyBlock::SetMatrices(PropertyId id, std::span<const Matrix4> values) {
  SetFloats(id, {reinterpret_cast<const float*>(values.data()), values.size() * 16});
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
  if (texture) {
    // A texture has a run of length 0, so any numbers that the name had before are dropped.
    Make(id, 0).Picture = std::move(texture);
  } else {
    Remove(id);
  }
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
  const auto numbers = GetFloats(id);
  Vector4 vector;
  // A single float fills x alone, and a matrix yields its first four numbers.
  std::copy_n(numbers.begin(), std::min<size_t>(numbers.size(), 4), &vector.x);
  return vector;
}

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vector4 vector = GetVector(id);
  return {vector.x, vector.y, vector.z, vector.w};
}

std::span<const float> PropertyBlock::GetFloats(PropertyId id) const {
  const Entry* entry = Find(id);
  return entry ? std::span(Numbers_).subspan(entry->First, entry->Count) : std::span<const float>();
}

const Texture* PropertyBlock::GetTexture(PropertyId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->Picture.get() : nullptr;
}

void PropertyBlock::Remove(PropertyId id) {
  const auto found = std::ranges::find(Entries_, id, &Entry::Id);
  if (found == Entries_.end()) return;
  const auto first = Numbers_.begin() + found->First;
  Numbers_.erase(first, first + found->Count);
  // Runs behind the removed one move down by its length. With runs at 0, 4 and 5 of lengths 4, 1
  // and 16, removing the second moves the third to 4. This must come before the erase, which
  // invalidates `found`.
  for (auto later = found + 1; later != Entries_.end(); ++later) later->First -= found->Count;
  Entries_.erase(found);
}

void PropertyBlock::Clear() {
  Entries_.clear();
  Numbers_.clear();
}

// The hashes of the entries are added up, so the order in which values were set does not matter.
// Textures count by address and floats by their bits, so 0 and -0 differ.
uint64_t PropertyBlock::Hash(std::span<const PropertyId> names) const {
  uint64_t sum = 0;
  for (const Entry& entry : Entries_) {
    if (!std::ranges::binary_search(names, entry.Id)) continue;
    uint64_t hash = MixHash(entry.Id.Hash(), reinterpret_cast<uintptr_t>(entry.Picture.get()));
    for (const float number : std::span(Numbers_).subspan(entry.First, entry.Count)) {
      hash = MixHash(hash, std::bit_cast<uint32_t>(number));
    }
    sum += hash;
  }
  return sum;
}

// Merges into what the block already holds: names that the map does not mention keep their values,
// and a null takes one out.
void PropertyBlock::Read(const Node& node, Reader& reader) {
  if (!detail::Expect(node, Node::Kind::Map)) return;
  for (const Node& entry : node.Items) {
    if (entry.IsNull()) {
      Remove(entry.Key);
    } else if (entry.IsList()) {
      auto numbers = ReadAs<std::vector<float>>(entry, reader);
      if (numbers.size() == 3) numbers.push_back(1);  // it may be a colour
      SetFloats(entry.Key, numbers);
    } else if (entry.Text.starts_with('#')) {
      // The first character decides the kind: '#' starts a colour, a letter starts the path of a
      // texture, and anything else, such as "-0.5", is read as a number.
      SetColor(entry.Key, ReadAs<Color>(entry, reader));
    } else if (std::isalpha(static_cast<unsigned char>(entry.Text[0]))) {
      SetTexture(entry.Key, ReadAs<std::shared_ptr<Texture>>(entry, reader));
    } else {
      SetFloat(entry.Key, ReadAs<float>(entry, reader));
    }
  }
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
  const auto found = std::ranges::find(Entries_, id, &Entry::Id);
  return found == Entries_.end() ? nullptr : &*found;
}

// Finds or makes the run for a name. A run of the same length is reused in place; otherwise the
// old one goes and a new one is added at the end. The reference is good until entries are next
// added or removed.
PropertyBlock::Entry& PropertyBlock::Make(PropertyId id, size_t count) {
  const auto found = std::ranges::find(Entries_, id, &Entry::Id);
  if (found != Entries_.end() && found->Count == count) {
    // Otherwise a texture set earlier would stay beside the new value.
    found->Picture = nullptr;
    return *found;
  }
  Remove(id);
  // The new run starts at the present end of the numbers, so the entry has to be made before they
  // grow.
  Entries_.push_back({id, static_cast<uint32_t>(Numbers_.size()), static_cast<uint32_t>(count), nullptr});
  Numbers_.resize(Numbers_.size() + count);
  return Entries_.back();
}

}  // namespace engine
