/*
 * Builds the stream that ReadGraph takes apart. Write puts out the header, the library and the
 * root, whose callback calls the public methods once for each member in layout order. Objects and
 * arrays met on the way leave only a reference and join a queue, which Write then works off until
 * it is empty. Ids, known strings and described classes are not reset, so one writer serves one
 * stream.
 */
#include "game/frame/save/format/graph_writer.h"

namespace game::save_format {

engine::Bytes GraphWriter::Write(std::string_view library, const ClassLayout& root, const Content& members) {
  Byte(RecordType::StreamHeader);
  Int32(RootId);
  Int32(-1);  // no header object
  Int32(1);   // version 1.0
  Int32(0);
  Byte(RecordType::Library);
  Int32(LibraryId);
  Text(library);

  ClassHeader(RootId, root);
  members();
  // Content may queue more entries while this one is being written. Adding to the back of a deque
  // leaves `next` valid, and the entry is removed only after its callback has returned.
  for (; !Deferred_.empty(); Deferred_.pop_front()) {
    const Deferred& next = Deferred_.front();
    if (next.Type == RecordType::ClassWithId) {
      ClassHeader(next.Id, *next.Layout);
    } else {
      ArrayHeader(next);
    }
    next.WriteContent();
  }
  Byte(RecordType::MessageEnd);
  return std::move(Bytes_);
}

void GraphWriter::Int32(std::int32_t value) {
  // Lowest byte first, as Byte keeps just the low eight bits: 300 becomes 44, 1, 0, 0.
  for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
}

void GraphWriter::Int64(std::int64_t value) {
  for (int shift = 0; shift < 64; shift += 8) Byte(value >> shift);
}

void GraphWriter::String(const std::string& text) {
  // The id is used up even when the text is already known. That leaves gaps, which do no harm
  // because ids need only differ.
  const auto [entry, is_new] = StringIds_.try_emplace(text, NextId_++);
  Byte(is_new ? RecordType::ObjectString : RecordType::MemberReference);
  Int32(entry->second);
  if (is_new) Text(text);
}

void GraphWriter::String(const SavedString& text) { text ? String(*text) : Nulls(1); }

void GraphWriter::Nulls(std::size_t count) {
  // The short form has a single byte for the count, so 256 needs the long one. Zero writes
  // nothing, since the reader refuses an empty run.
  if (count > 255) {
    Byte(RecordType::ObjectNullMultiple);
    Count(count);
  } else if (count > 1) {
    Byte(RecordType::ObjectNullMultiple256);
    Byte(count);
  } else if (count == 1) {
    Byte(RecordType::ObjectNull);
  }
}

void GraphWriter::Object(const ClassLayout& layout, Content members) {
  // ClassWithId only marks the entry as an object; ClassHeader picks the actual record when its
  // turn comes.
  Defer(RecordType::ClassWithId, &layout, 0, std::move(members));
}

// Nothing can refer to a value type, which the format shows by a negative id.
void GraphWriter::BeginStruct(const ClassLayout& layout) { ClassHeader(-NextId_++, layout); }

void GraphWriter::ObjectArray(const ClassLayout& element, std::size_t length, Content elements) {
  Defer(RecordType::Array, &element, length, std::move(elements));
}

void GraphWriter::StringArray(std::size_t length, Content elements) {
  Defer(RecordType::ArraySingleString, nullptr, length, std::move(elements));
}

void GraphWriter::Int32Array(std::span<const std::int32_t> values) {
  // The element type belongs between the length and the values, so the callback writes it right
  // after ArrayHeader.
  Defer(RecordType::ArraySinglePrimitive, nullptr, values.size(), [this, values] {
    Byte(PrimitiveType::Int32);
    for (const std::int32_t value : values) Int32(value);
  });
}

void GraphWriter::Defer(RecordType type, const ClassLayout* layout, std::size_t length, Content content) {
  Byte(RecordType::MemberReference);
  // The reference and the queued entry must carry the same id, so the counter moves on only in the
  // next line.
  Int32(NextId_);
  Deferred_.push_back({NextId_++, type, layout, length, std::move(content)});
}

void GraphWriter::ClassHeader(std::int32_t id, const ClassLayout& layout) {
  // Layouts are told apart by address. The first object of a class carries the full description,
  // and later ones give that object's id instead.
  if (const auto [first, is_new] = LayoutIds_.try_emplace(&layout, id); !is_new) {
    Byte(RecordType::ClassWithId);
    Int32(id);
    Int32(first->second);
    return;
  }
  const bool is_own = layout.Kind == BinaryType::Class;
  Byte(is_own ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
  Int32(id);
  Text(layout.Name);
  Count(layout.Members.size());
  // Names, kinds and details go out as three separate lists, in the order in which ReadMetadata
  // takes them.
  for (const auto& member : layout.Members) Text(member.Name);
  for (const auto& member : layout.Members) Byte(member.Type.Kind);
  for (const auto& member : layout.Members) TypeDetail(member.Type);
  if (is_own) Int32(LibraryId);
}

void GraphWriter::ArrayHeader(const Deferred& array) {
  Byte(array.Type);
  Int32(array.Id);
  if (array.Type != RecordType::Array) return Count(array.Length);
  Byte(0);   // a plain array...
  Int32(1);  // ...of one dimension
  Count(array.Length);
  Byte(array.Layout->Kind);
  TypeDetail(array.Layout->AsType());
}

void GraphWriter::TypeDetail(const MemberType& type) {
  // The order matters where a type has several details: a class gives its name and then its
  // library.
  if (type.Primitive != PrimitiveType::None) Byte(type.Primitive);
  if (!type.ClassName.empty()) Text(type.ClassName);
  if (type.Kind == BinaryType::Class) Int32(LibraryId);
}

void GraphWriter::Text(std::string_view text) {
  std::size_t length = text.size();
  // Seven bits to a byte, lowest first, with the top bit set while more follow: a length of 300
  // becomes 172, 2. The length counts bytes, not characters.
  for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
  Byte(length);
  Bytes_.insert(Bytes_.end(), text.begin(), text.end());
}

}  // namespace game::save_format
