/*
 * Keeps one process-wide list of layer names, in which a name's index is its layer number, and
 * converts between names and 32-bit masks. Declare appends to the list, and the mask code resolves
 * each name through Find. A mask stores bits, not names, so a name must be declared before a mask
 * that mentions it is built or read.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/format.h"

namespace engine {
namespace {

constexpr size_t LayerCount = 32;

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void Layers::Declare(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (Find(name) >= 0) continue;
    if (Names().size() == LayerCount) throw std::length_error("too many layers");
    Names().emplace_back(name);
  }
}

int32_t Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  return found == Names().end() ? -1 : static_cast<int32_t>(found - Names().begin());
}

std::string_view Layers::Name(int32_t layer) {
  return layer >= 0 && layer < std::ssize(Names()) ? Names()[layer] : std::string_view();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int32_t layer = Layers::Find(name); layer >= 0) mask.Bits |= 1 << layer;
  }
  return mask;
}

void LayerMask::Read(const Node& node, Reader&) {
  Bits = 0;
  // A single value is handled as a list of one.
  for (const Node& item : node.IsList() || node.IsNull() ? std::span(node.Items) : std::span(&node, 1)) {
    const LayerMask named = item.Text == "Everything" ? Everything() : Of({item.Text});
    // Zero bits mean that no name matched, so the text is tried as a number: "6" sets layers 1 and
    // 2.
    const auto bits = named.Bits != 0 ? named.Bits : Parse<int32_t>(item.Text);
    if (!bits) item.Error(Format("unknown layer \"{0}\"", item.Text));
    Bits |= bits.value_or(0);
  }
}

std::string LayerMask::Show() const {
  if (*this == Everything()) return "Everything";
  std::string names;
  for (int32_t layer = 0; layer < std::ssize(Names()); ++layer) {
    if (Contains(layer)) names += (names.empty() ? "" : ", ") + Names()[layer];
  }
  return "[" + names + "]";
}

}  // namespace engine
