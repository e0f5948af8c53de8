#pragma once

#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/storage/encoding.h"
#include "game/frame/save/format/wire.h"

namespace game::save_format {

/// The objects of one stream, by id. Its texts are views of the stream's bytes.
struct Graph {
  struct Reference {
    std::int32_t Id;
  };
  /// A member or an element; the first alternative is null.
  using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, Reference>;

  struct Object {
    const ClassLayout* Class;
    std::vector<std::pair<std::string_view, Value>> Members;
  };

  struct Array {
    std::size_t Length;
    /// The elements before the first null. No saved record has a use for later ones, and a run of nulls,
    /// however long it claims to be, takes no memory.
    std::vector<Value> Leading;
  };

  using Node = std::variant<std::string_view, Object, Array>;

  Reference Root;
  std::unordered_map<std::int32_t, Node> Nodes;
};

/// Reads a stream up to its end mark, trusting nothing in it: time and memory stay proportional to its
/// size. Throws FormatError.
Graph ReadGraph(engine::ByteView stream);

}  // namespace game::save_format
