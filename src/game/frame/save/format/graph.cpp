/*
 * Parses an [MS-NRBF] stream into a Graph in one forward pass. Read checks the header and then
 * takes records until the end mark; ReadNode stores each object, string or array under its id, and
 * ReadValue calls it again for records written in place. Class descriptions are kept by the id of
 * the object that first carried them, because later objects refer back to that id. Whatever does
 * not fit a saved record throws FormatError.
 */
#include "game/frame/save/format/graph.h"

#include <algorithm>

#include "game/frame/save/format/byte_reader.h"
#include "game/frame/save/format/saved_classes.h"

namespace game::save_format {
namespace {

// Both are well above what any saved class needs, even written with every object in place.
constexpr std::size_t MaxMembers = 16;
constexpr int MaxDepth = 16;

class GraphReader {
 public:
  explicit GraphReader(engine::ByteView stream) : Input_(stream) {}

  // Callable only on a temporary, because it moves the graph out and leaves the reader spent.
  Graph Read() && {
    if (Input_.Read<RecordType>() != RecordType::StreamHeader) throw FormatError("it has no header");
    // Only noted: whether a node with this id turns up is not checked here.
    Graph_.Root = {ReadId()};
    ReadId();  // the header object, which only remote calls have
    if (Input_.Read<std::int32_t>() != 1 || Input_.Read<std::int32_t>() != 0) {
      throw FormatError("an unknown version");
    }
    // Reading stops at the end mark, so the zero bytes that pad a record are left unread.
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadNode(type);
    return std::move(Graph_);
  }

 private:
  /// A class as this stream describes it. A member is either a bare primitive or (None) a record.
  struct Metadata {
    // Not null: ReadMetadata refuses a name that SavedClasses does not know.
    const ClassLayout* Class;
    std::vector<std::pair<std::string_view, PrimitiveType>> Members;
  };

  std::int32_t ReadId() { return Input_.Read<std::int32_t>(); }

  /// Library records may stand before any other. Classes are known by name alone, so they are skipped.
  RecordType NextRecord() {
    auto type = Input_.Read<RecordType>();
    // A loop, since several library records may follow one another.
    for (; type == RecordType::Library; type = Input_.Read<RecordType>()) {
      ReadId();
      Input_.ReadText();
    }
    return type;
  }

  Graph::Reference ReadNode(RecordType type) {
    if (++Depth_ > MaxDepth) throw FormatError("objects are nested too deeply");
    const std::int32_t id = ReadId();
    // The content is read before the node is stored, so nested objects enter the map ahead of the
    // one that holds them, and a repeated id is noticed only after its content has been read.
    if (!Graph_.Nodes.try_emplace(id, ReadContent(type, id)).second) throw FormatError("an id is used twice");
    --Depth_;
    return {id};
  }

  Graph::Node ReadContent(RecordType type, std::int32_t id) {
    using enum RecordType;
    switch (type) {
      case ObjectString: return Input_.ReadText();
      // This record has two ids: ReadNode took the object's own, and EarlierMetadata reads that of
      // the object whose description it shares.
      case ClassWithId: return ReadObject(EarlierMetadata());
      case SystemClassWithMembers:
      case ClassWithMembers:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes:
        // The description is stored before the members are read, so a nested object of the same
        // class can already refer to it. The reference stays valid while nested objects add
        // descriptions, as an unordered_map does not move its elements.
        return ReadObject(Metadata_.try_emplace(id, ReadMetadata(type)).first->second);
      case Array:
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString: return ReadArray(type);
      default: throw FormatError("an unexpected record");
    }
  }

  const Metadata& EarlierMetadata() {
    const auto found = Metadata_.find(ReadId());
    if (found == Metadata_.end()) throw FormatError("an object of a class that was never described");
    return found->second;
  }

  Metadata ReadMetadata(RecordType type) {
    using enum RecordType;
    Metadata metadata{SavedClasses::Get().Find(Input_.ReadText()), {}};
    if (!metadata.Class) throw FormatError("a class that is not part of a saved record");
    const std::size_t count = Input_.ReadCount();
    // Checked before the resize, so a count in the stream cannot ask for more memory than the
    // limit allows.
    if (count > MaxMembers) throw FormatError("a class with too many members");
    metadata.Members.resize(count);
    for (auto& member : metadata.Members) member.first = Input_.ReadText();

    if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) {
      std::vector<BinaryType> kinds(count);
      // All kinds come before the first detail, hence two passes. For the kinds Primitive and
      // Class the stream holds two kind bytes, then one primitive type, then a class name and a
      // library id.
      for (BinaryType& kind : kinds) kind = Input_.Read<BinaryType>();
      for (std::size_t i = 0; i < count; ++i) metadata.Members[i].second = ReadTypeDetail(kinds[i]);
    } else {
      // Without types in the stream, a wrong guess would misplace all that follows, so a member
      // that the layout does not declare is refused.
      for (auto& [name, primitive] : metadata.Members) primitive = DeclaredPrimitive(*metadata.Class, name);
    }
    if (type == ClassWithMembers || type == ClassWithMembersAndTypes) ReadId();  // the library
    return metadata;
  }

  /// For a stream that leaves the members' types to the reader.
  static PrimitiveType DeclaredPrimitive(const ClassLayout& layout, std::string_view name) {
    const auto member = std::ranges::find(layout.Members, name, &ClassLayout::Member::Name);
    if (member == layout.Members.end()) throw FormatError("a member of unknown type");
    return member->Type.Kind == BinaryType::Primitive ? member->Type.Primitive : PrimitiveType::None;
  }

  PrimitiveType ReadTypeDetail(BinaryType kind) {
    if (kind > BinaryType::PrimitiveArray) throw FormatError("an unknown kind of type");
    if (kind == BinaryType::Primitive) return Input_.Read<PrimitiveType>();
    // The element type is read only to get past it, since the array's own record states it again.
    if (kind == BinaryType::PrimitiveArray) Input_.Read<PrimitiveType>();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) Input_.ReadText();
    if (kind == BinaryType::Class) ReadId();
    return PrimitiveType::None;
  }

  Graph::Object ReadObject(const Metadata& metadata) {
    Graph::Object object{metadata.Class, {}};
    std::size_t nulls = 0;
    for (const auto& [name, primitive] : metadata.Members) {
      // A run of nulls covers this member and the next ones. For members A, B and C with a value
      // and then a run of two, B reads the run and leaves one over, and C becomes null without
      // reading anything.
      object.Members.emplace_back(name, nulls > 0 ? Graph::Value() : ReadValue(primitive, nulls));
      if (nulls > 0) --nulls;
    }
    // A run may not reach past the end of its object.
    if (nulls > 0) throw FormatError("more nulls than members");
    return object;
  }

  Graph::Array ReadArray(RecordType type) {
    if (type == RecordType::Array && (Input_.Read<std::uint8_t>() != 0 || Input_.ReadCount() != 1)) {
      throw FormatError("an array that is not plain and one-dimensional");
    }
    // The length is only a claim, so no memory is reserved for it.
    Graph::Array array{Input_.ReadCount(), {}};
    PrimitiveType primitive = PrimitiveType::None;
    if (type == RecordType::Array) primitive = ReadTypeDetail(Input_.Read<BinaryType>());
    if (type == RecordType::ArraySinglePrimitive) primitive = Input_.Read<PrimitiveType>();

    for (std::size_t index = 0; index < array.Length;) {
      std::size_t nulls = 0;
      const Graph::Value value = ReadValue(primitive, nulls);
      if (nulls > array.Length - index) throw FormatError("more nulls than elements");
      // The sizes agree only until the first null, after which the index stays ahead. With a
      // value, a null and a value, the last has index 2 while one element is kept, so it is read
      // but dropped.
      if (nulls == 0 && array.Leading.size() == index) array.Leading.push_back(value);
      // A run is stepped over at once: a value followed by a run of four takes the index from 0 to
      // 1 to 5.
      index += std::max<std::size_t>(nulls, 1);
    }
    return array;
  }

  /// For a null, sets `nulls` to the length of its run.
  Graph::Value ReadValue(PrimitiveType primitive, std::size_t& nulls) {
    if (primitive != PrimitiveType::None) return ReadPrimitive(primitive);
    switch (const RecordType type = NextRecord()) {
      case RecordType::MemberPrimitiveTyped: return ReadPrimitive(Input_.Read<PrimitiveType>());
      // The id is not looked up, as its object may come later in the stream. Whoever follows the
      // reference must allow for an id without a node.
      case RecordType::MemberReference: return Graph::Reference{ReadId()};
      case RecordType::ObjectNull: nulls = 1; break;
      case RecordType::ObjectNullMultiple256: nulls = Input_.Read<std::uint8_t>(); break;
      case RecordType::ObjectNullMultiple: nulls = Input_.ReadCount(); break;
      // An object written in place becomes a node too, and the caller gets a reference to it, just
      // as if it had been written elsewhere.
      default: return ReadNode(type);
    }
    // Callers take a count of zero to mean a real value, so an empty run must not get through.
    if (nulls == 0) throw FormatError("an empty run of nulls");
    return {};
  }

  Graph::Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      // Any byte other than zero counts as true.
      case PrimitiveType::Boolean: return Input_.Read<std::uint8_t>() != 0;
      case PrimitiveType::Int32: return Input_.Read<std::int32_t>();
      case PrimitiveType::Int64: return Input_.Read<std::int64_t>();
      default: throw FormatError("a primitive type that is not part of a saved record");
    }
  }

  ByteReader Input_;
  Graph Graph_{};
  std::unordered_map<std::int32_t, Metadata> Metadata_;
  int Depth_ = 0;
};

}  // namespace

Graph ReadGraph(engine::ByteView stream) { return GraphReader(stream).Read(); }

}  // namespace game::save_format
