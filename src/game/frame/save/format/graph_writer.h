#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/storage/encoding.h"
#include "game/frame/save/format/wire.h"
#include "game/frame/save/save_data.h"

namespace game::save_format {

/// Writes an object graph breadth first: a member that is an object or an array is written as a reference,
/// and its content follows once the earlier ones are complete. Equal strings are written once.
///
/// Whatever is handed in, callbacks and what they capture included, must live until `Write` returns.
class GraphWriter {
 public:
  /// Writes an object's members, or an array's elements, in order.
  using Content = std::function<void()>;

  /// The whole stream for one root object.
  engine::Bytes Write(std::string_view library, const ClassLayout& root, const Content& members);

  void Bool(bool value) { Byte(value); }
  void Int32(std::int32_t value);
  void Int64(std::int64_t value);
  void String(const std::string& text);
  void String(const SavedString& text);
  void Nulls(std::size_t count);

  void Object(const ClassLayout& layout, Content members);
  /// A value type, written in place: its members follow this call.
  void BeginStruct(const ClassLayout& layout);

  void ObjectArray(const ClassLayout& element, std::size_t length, Content elements);
  void StringArray(std::size_t length, Content elements);
  void Int32Array(std::span<const std::int32_t> values);

 private:
  struct Deferred {
    std::int32_t Id;
    RecordType Type;
    const ClassLayout* Layout;  // of the object, or of the array's elements
    std::size_t Length;
    Content WriteContent;
  };

  void Defer(RecordType type, const ClassLayout* layout, std::size_t length, Content content);
  void ClassHeader(std::int32_t id, const ClassLayout& layout);
  void ArrayHeader(const Deferred& array);
  void TypeDetail(const MemberType& type);
  void Text(std::string_view text);
  void Count(std::size_t count) { Int32(static_cast<std::int32_t>(count)); }

  template <typename T>
  void Byte(T value) {
    Bytes_.push_back(static_cast<std::uint8_t>(value));
  }

  static constexpr std::int32_t RootId = 1;
  static constexpr std::int32_t LibraryId = 2;

  engine::Bytes Bytes_;
  std::int32_t NextId_ = LibraryId + 1;
  std::deque<Deferred> Deferred_;
  std::unordered_map<std::string_view, std::int32_t> StringIds_;
  /// The object with which each class was first described.
  std::unordered_map<const ClassLayout*, std::int32_t> LayoutIds_;
};

}  // namespace game::save_format
