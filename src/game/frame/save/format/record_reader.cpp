/*
 * Rebuilds a system or user record from the object graph that ReadGraph makes of a stream.
 * Deserialize creates a reader for one stream and calls the Read method for its record type, which
 * starts at the graph's root, looks members up by name, follows references into the graph's nodes
 * and checks the class of the objects it enters. Input that does not fit throws FormatError, so a
 * caller gets a whole record or none. Elements and text are charged to one allowance that the
 * whole read shares.
 */
#include <algorithm>
#include <span>
#include <unordered_set>

#include "game/frame/save/format/graph.h"
#include "game/frame/save/format/record_format.h"
#include "game/frame/save/format/saved_classes.h"

namespace game::save_format {
namespace {

using Value = Graph::Value;

/// A shared object is copied once for each reference to it, so a small stream could describe a huge
/// record. This many bytes may be copied for each byte of the stream.
constexpr std::uint64_t MaxExpansion = 64;

bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// No conversion takes place: an Int32 asked for as std::int64_t throws. The result refers into the
// variant, so a value taken from a temporary, such as the result of Member, has to be copied
// within the same expression.
template <typename T, typename Variant>
const T& As(const Variant& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw FormatError("a value is null or of the wrong type");
}

/// Null when the object was stored without the member.
Value OptionalMember(const Graph::Object& object, std::string_view name) {
  const auto found = std::ranges::find(object.Members, name, [](const auto& member) { return member.first; });
  return found != object.Members.end() ? found->second : Value();
}

// A member stored as null is returned as null, and the caller decides whether that is allowed; an
// absent member throws.
Value Member(const Graph::Object& object, std::string_view name) {
  for (const auto& [member_name, value] : object.Members) {
    if (member_name == name) return value;
  }
  throw FormatError("the member " + std::string(name) + " is missing");
}

/// Turns the objects of a stream into records, checking the type of each.
class RecordReader {
 public:
  explicit RecordReader(engine::ByteView stream)
      : Graph_(ReadGraph(stream)), Allowance_(stream.size() * MaxExpansion) {}

  SystemData ReadSystemData() {
    const Graph::Object& root = Object(Graph_.Root, Classes_.SystemData);
    SystemData data;
    data.Language = String(Member(root, "Language"));
    data.BGMVolume = As<std::int32_t>(Member(root, "BGMVolume"));
    data.SEVolume = As<std::int32_t>(Member(root, "SEVolume"));
    data.CVVolume = As<std::int32_t>(Member(root, "CVVolume"));
    data.IsFirstPlay = As<bool>(Member(root, "IsFirstPlay"));
    data.RecentlyClearedTE = String(Member(root, "RecentlyClearedTE"));

    const auto summaries = Elements(Member(root, "UserMetaDataSlots"));
    // The transform below writes one slot per summary without a bound of its own, so the count
    // must match first.
    if (summaries.size() != data.UserMetaDataSlots.size()) throw FormatError("there are not three slots");
    std::ranges::transform(summaries, data.UserMetaDataSlots.begin(),
                           [this](const Value& summary) { return Summary(summary); });

    for (const Value& trophy :
         List(OptionalMember(root, "InternalTrophyProgressList"), Classes_.TrophyList)) {
      data.TrophyProgressList().push_back(Trophy(trophy));
    }
    return data;
  }

  UserData ReadUserData() {
    const Graph::Object& root = Object(Graph_.Root, Classes_.UserData);
    UserData data;
    data.AreaRecords = AreaRecords(Member(root, "AreaRecords"));
    data.LoopCount = As<std::int32_t>(Member(root, "LoopCount"));
    data.CurrentAreaInfo = Position(Member(root, "CurrentAreaInfo"));
    data.PreviousAreaInfo = Position(Member(root, "PreviousAreaInfo"));
    data.RecentlyClearedTE = String(Member(root, "RecentlyClearedTE"));
    data.RecentlyClearedTE03 = String(Member(root, "RecentlyClearedTE03"));
    return data;
  }

 private:
  UserMetaData Summary(const Value& value) {
    const Graph::Object& summary = Object(value, Classes_.UserMetaData);
    return {String(Member(summary, "AreaName")), As<std::int64_t>(Member(summary, "ProgressTime"))};
  }

  TrophyProgress Trophy(const Value& value) {
    const Graph::Object& object = Object(value, Classes_.TrophyProgress);
    TrophyProgress trophy{.Id = String(Member(object, "Id")),
                          .IsCompleted = As<bool>(Member(object, "IsCompleted"))};
    for (const Value& state : List(Member(object, "CurrentStates"), Classes_.StringList)) {
      trophy.CurrentStates.emplace_back(Text(state));
    }
    return trophy;
  }

  decltype(UserData::AreaRecords) AreaRecords(const Value& value) {
    decltype(UserData::AreaRecords) records;
    // The writer leaves KeyValuePairs out of an empty dictionary, so its absence means no areas. A
    // null dictionary still throws in Object.
    const Value pairs = OptionalMember(Object(value, Classes_.AreaDictionary), "KeyValuePairs");
    if (IsNull(pairs)) return records;
    std::unordered_set<std::string_view> area_names;
    for (const Value& element : Elements(pairs)) {
      const Graph::Object& pair = Object(element, Classes_.AreaPair);
      const std::string_view area_name = Text(Member(pair, "key"));
      // The records are appended to a sequence, which would accept a repeated name, so the set
      // does the checking.
      if (!area_names.insert(area_name).second) throw FormatError("an area is recorded twice");
      const Graph::Object& record = Object(Member(pair, "value"), Classes_.AreaRecord);
      records.emplace_back(area_name,
                           UserData::AreaRecord{As<std::int32_t>(Member(record, "ClearCount")),
                                                As<std::int32_t>(Member(record, "GameOverCount"))});
    }
    return records;
  }

  std::optional<UserData::AreaInfo> Position(const Value& value) {
    if (IsNull(value)) return std::nullopt;
    const Graph::Object& object = Object(value, Classes_.AreaInfo);
    UserData::AreaInfo position{String(Member(object, "AreaName")), std::nullopt};
    if (const Value exits = Member(object, "Exits"); !IsNull(exits)) {
      // Engaged before the loop, so that a stored array without elements stays different from a
      // null one.
      position.Exits.emplace();
      for (const Value& exit : Elements(exits)) position.Exits->push_back(As<std::int32_t>(exit));
    }
    return position;
  }

  /// A null list reads as an empty one.
  std::span<const Value> List(const Value& value, const ClassLayout& layout) {
    if (IsNull(value)) return {};
    const Graph::Object& list = Object(value, layout);
    // A negative size turns into one that no array has.
    const auto size = static_cast<std::uint32_t>(As<std::int32_t>(Member(list, "_size")));
    // Spare capacity is cut off here: a list of 5 in an array of 8 yields its first 5 items. A
    // _size of -1 arrives as 4294967295 and is refused.
    return FirstElements(Node<Graph::Array>(Member(list, "_items")), size);
  }

  // Needs the whole array to be present: with a Length of 3 and 2 leading elements it throws.
  std::span<const Value> Elements(const Value& value) {
    const auto& array = Node<Graph::Array>(value);
    return FirstElements(array, array.Length);
  }

  std::span<const Value> FirstElements(const Graph::Array& array, std::size_t count) {
    if (count > array.Leading.size()) throw FormatError("an element is null or missing");
    // An element costs a string's size even if its text is empty, so long arrays of references to
    // one short string use up the allowance too.
    Spend(std::uint64_t{count} * sizeof(std::string));
    return std::span(array.Leading).first(count);
  }

  SavedString String(const Value& value) { return IsNull(value) ? SavedString() : SavedString(Text(value)); }

  // Charged on each call, not once per stored string: a text of 1000 bytes with ten references to
  // it costs 10000.
  std::string_view Text(const Value& value) {
    const std::string_view text = Node<std::string_view>(value);
    Spend(text.size());
    return text;
  }

  // Classes are compared by address, so the graph's objects must point into the table that
  // SavedClasses::Get returns; an equal copy of a layout is refused.
  const Graph::Object& Object(const Value& value, const ClassLayout& layout) const {
    const auto& object = Node<Graph::Object>(value);
    if (object.Class != &layout) throw FormatError("an object is of the wrong class");
    return object;
  }

  // Null and inline values throw, since they are not references. The result lives in Graph_, not
  // in `value`, and so outlasts a temporary that it was looked up from.
  template <typename T>
  const T& Node(const Value& value) const {
    const auto found = Graph_.Nodes.find(As<Graph::Reference>(value).Id);
    if (found == Graph_.Nodes.end()) throw FormatError("a reference leads nowhere");
    return As<T>(found->second);
  }

  // Tested before subtracting, because the unsigned allowance would wrap around. Spending exactly
  // what is left is allowed.
  void Spend(std::uint64_t bytes) {
    if (bytes > Allowance_) throw FormatError("the record is far larger than its stream");
    Allowance_ -= bytes;
  }

  const SavedClasses& Classes_ = SavedClasses::Get();
  Graph Graph_;
  std::uint64_t Allowance_;
};

}  // namespace

template <>
SystemData Deserialize(engine::ByteView stream) {
  return RecordReader(stream).ReadSystemData();
}

template <>
UserData Deserialize(engine::ByteView stream) {
  return RecordReader(stream).ReadUserData();
}

}  // namespace game::save_format
