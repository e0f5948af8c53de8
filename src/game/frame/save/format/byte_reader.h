#pragma once

#include <string_view>

#include "engine/storage/encoding.h"
#include "game/frame/save/format/wire.h"

namespace game::save_format {

/// Takes little-endian numbers and length-prefixed texts from the front of a stream, never past its end.
class ByteReader {
 public:
  explicit ByteReader(engine::ByteView bytes) : Rest_(bytes) {}

  /// An integer, or an enumeration by its underlying size.
  template <typename T>
  T Read() {
    std::uint64_t value = 0;
    const engine::ByteView bytes = Take(sizeof(T));
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return static_cast<T>(value);
  }

  std::size_t ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0) throw FormatError("a negative length");
    return static_cast<std::size_t>(count);
  }

  /// The length comes first, seven bits to a byte, in at most five bytes.
  std::string_view ReadText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7fu} << shift;
      if (byte >= 0x80) continue;
      const engine::ByteView text = Take(length);
      return {reinterpret_cast<const char*>(text.data()), text.size()};
    }
    throw FormatError("a malformed text length");
  }

 private:
  engine::ByteView Take(std::uint64_t count) {
    if (count > Rest_.size()) throw FormatError("it ends too early");
    const engine::ByteView taken = Rest_.first(static_cast<std::size_t>(count));
    Rest_ = Rest_.subspan(taken.size());
    return taken;
  }

  engine::ByteView Rest_;
};

}  // namespace game::save_format
