#pragma once

// The vocabulary of the binary object format, [MS-NRBF], as far as saved records use it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::save_format {

/// The stream is not a saved record.
struct FormatError : std::runtime_error {
  explicit FormatError(const std::string& what) : std::runtime_error("Unreadable save data: " + what) {}
};

enum class RecordType : std::uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  Array = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  Library = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Int64 = 9 };

/// The declared type of a member, or of an array's elements.
struct MemberType {
  BinaryType Kind = BinaryType::Object;
  PrimitiveType Primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
  std::string ClassName = {};                     // for SystemClass and Class
};

/// A class as a stream describes it.
struct ClassLayout {
  struct Member {
    std::string Name;
    MemberType Type;
  };

  /// SystemClass for the standard collections, Class for the game's own.
  BinaryType Kind = BinaryType::Class;
  std::string Name;
  std::vector<Member> Members;

  MemberType AsType() const { return {Kind, PrimitiveType::None, Name}; }
  MemberType AsArrayType() const { return {Kind, PrimitiveType::None, Name + "[]"}; }
};

}  // namespace game::save_format
