/*
 * Builds the table of class layouts that the reader and the writer share, and finds the layout
 * that a class name in a stream means. Describe fills the table from the innermost classes
 * outwards, because outer layouts copy the names of inner ones; Get does this once and hands out
 * the same table from then on. Find compares names with their libraries removed and returns a
 * pointer into the table, and the reader takes such addresses as the identity of a class.
 */
#include "game/frame/save/format/saved_classes.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::save_format {
namespace {

constexpr std::string_view StringArgument =
    "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";

/// What else a serializer may record as the default comparer of string keys.
constexpr std::string_view OtherComparers[] = {
    "System.Collections.Generic.ObjectEqualityComparer`1[[System.String]]",
    "System.Collections.Generic.InternalStringComparer",
    "System.Collections.Generic.NonRandomizedStringEqualityComparer",
    "System.OrdinalComparer",
};

std::string ArgumentOf(const ClassLayout& layout) {
  return fmt::format("[{0}, {1}]", layout.Name, SavedClasses::Library);
}

ClassLayout Own(std::string name, std::vector<ClassLayout::Member> members) {
  return {BinaryType::Class, std::move(name), std::move(members)};
}

// The arguments bring their own brackets and get an outer pair here, so a list of strings has a
// name that begins "System.Collections.Generic.List`1[[System.String, mscorlib".
ClassLayout Generic(std::string_view name, std::string_view arguments,
                    std::vector<ClassLayout::Member> members) {
  return {BinaryType::SystemClass, fmt::format("System.Collections.Generic.{0}[{1}]", name, arguments),
          std::move(members)};
}

SavedClasses Describe() {
  const MemberType boolean{BinaryType::Primitive, PrimitiveType::Boolean};
  const MemberType int32{BinaryType::Primitive, PrimitiveType::Int32};
  const MemberType int64{BinaryType::Primitive, PrimitiveType::Int64};
  const MemberType string{BinaryType::String};
  // RecordWriter emits _items, then _size and _version, so this order is binding.
  const auto list = [&](std::string_view element, const MemberType& items) {
    return Generic("List`1", element, {{"_items", items}, {"_size", int32}, {"_version", int32}});
  };

  SavedClasses all;
  all.StringList = list(StringArgument, {BinaryType::StringArray});
  // AsType copies the name as it stands, so all.StringList has to be filled before this point; an
  // unfilled layout would give the member an empty class name.
  all.TrophyProgress =
      Own("TrophyProgress",
          {{"Id", string}, {"CurrentStates", all.StringList.AsType()}, {"IsCompleted", boolean}});
  all.TrophyList = list(ArgumentOf(all.TrophyProgress), all.TrophyProgress.AsArrayType());
  all.UserMetaData = Own("UserMetaData", {{"AreaName", string}, {"ProgressTime", int64}});
  all.SystemData = Own("SystemData", {{"Language", string},
                                      {"BGMVolume", int32},
                                      {"SEVolume", int32},
                                      {"CVVolume", int32},
                                      {"IsFirstPlay", boolean},
                                      {"RecentlyClearedTE", string},
                                      {"UserMetaDataSlots", all.UserMetaData.AsArrayType()},
                                      {"InternalTrophyProgressList", all.TrophyList.AsType()}});

  // In .NET names the plus sign marks a class nested in another.
  all.AreaRecord = Own("UserData+AreaRecord", {{"ClearCount", int32}, {"GameOverCount", int32}});
  const std::string key_and_value = fmt::format("{0},{1}", StringArgument, ArgumentOf(all.AreaRecord));
  all.AreaPair =
      Generic("KeyValuePair`2", key_and_value, {{"key", string}, {"value", all.AreaRecord.AsType()}});
  all.Comparer = Generic("GenericEqualityComparer`1", StringArgument, {});
  all.EmptyAreaDictionary =
      Generic("Dictionary`2", key_and_value,
              {{"Version", int32}, {"Comparer", all.Comparer.AsType()}, {"HashSize", int32}});
  // Copied once the shorter layout is complete. Both keep the same name, so a member declared as
  // AreaDictionary can hold either.
  all.AreaDictionary = all.EmptyAreaDictionary;
  all.AreaDictionary.Members.push_back({"KeyValuePairs", all.AreaPair.AsArrayType()});
  all.AreaInfo = Own("UserData+AreaInfo",
                     {{"AreaName", string}, {"Exits", {BinaryType::PrimitiveArray, PrimitiveType::Int32}}});
  all.UserData = Own("UserData", {{"AreaRecords", all.AreaDictionary.AsType()},
                                  {"LoopCount", int32},
                                  {"CurrentAreaInfo", all.AreaInfo.AsType()},
                                  {"PreviousAreaInfo", all.AreaInfo.AsType()},
                                  {"RecentlyClearedTE", string},
                                  {"RecentlyClearedTE03", string}});
  return all;
}

/// "List`1[[A, Library, Version=1]]" becomes "List`1[[A]]".
std::string WithoutLibraries(std::string_view name) {
  std::string plain;
  // In the example above, the comma after A starts the skipping, the second comma falls inside it,
  // and the first closing bracket ends it and is itself kept.
  bool is_in_library = false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (is_in_library && name[i] == '\\') {
      ++i;  // an escaped bracket does not end the library's name
      continue;
    }
    // A comma straight after a closing bracket separates two arguments and is kept: "[[A, X],[B,
    // Y]]" becomes "[[A],[B]]".
    if (name[i] == ',' && !plain.ends_with(']')) is_in_library = true;
    if (name[i] == ']') is_in_library = false;
    if (!is_in_library) plain += name[i];
  }
  return plain;
}

}  // namespace

const SavedClasses& SavedClasses::Get() {
  static const SavedClasses classes = Describe();
  return classes;
}

const ClassLayout* SavedClasses::Find(std::string_view name) const {
  const std::string plain = WithoutLibraries(name);
  // EmptyAreaDictionary is left out, as it has the name of AreaDictionary; that name leads to
  // AreaDictionary whether or not the stream's dictionary has pairs.
  for (const ClassLayout* layout :
       {&StringList, &TrophyProgress, &TrophyList, &UserMetaData, &SystemData, &AreaRecord, &AreaPair,
        &Comparer, &AreaDictionary, &AreaInfo, &UserData}) {
    if (WithoutLibraries(layout->Name) == plain) return layout;
  }
  // The entries are compared with a stripped name, so one that mentioned a library would not
  // match.
  return std::ranges::count(OtherComparers, plain) > 0 ? &Comparer : nullptr;
}

}  // namespace game::save_format
