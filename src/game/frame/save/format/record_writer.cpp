/*
 * Turns a system or user record into a stream of saved objects. Serialize passes a record and its
 * layout to Write, whose callback runs the Members overload for the record's type; nested records
 * go through Object and back into Members. Values are passed on without names, so a Members
 * overload must emit them in the order in which its layout in SavedClasses lists them.
 */
#include <algorithm>
#include <bit>

#include "game/frame/save/format/graph_writer.h"
#include "game/frame/save/format/record_format.h"
#include "game/frame/save/format/saved_classes.h"

namespace game::save_format {
namespace {

constexpr std::size_t SmallestBuffer = 256;

/// The capacity that a list has after `count` appends.
std::size_t ListCapacity(std::size_t count) {
  // Follows a list that starts with room for 4 and doubles: 1 gives 4, 5 gives 8, 9 gives 16. Zero
  // is set apart because std::bit_ceil(0) is 1 and the maximum would then be 4.
  return count == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(count));
}

/// The reader's hint for the number of buckets: any size that holds the entries will do.
std::int32_t HashSize(std::int32_t count) { return count == 0 ? 0 : std::max(3, count); }

/// Lays the records out as objects of the saved classes.
class RecordWriter {
 public:
  template <typename Record>
  engine::Bytes Write(const ClassLayout& layout, const Record& record) && {
    engine::Bytes bytes = Out_.Write(SavedClasses::Library, layout, [&] { Members(record); });
    // Rounds the length up to a power of two: 100 bytes become 256, and 300 become 512.
    bytes.resize(std::max(SmallestBuffer, std::bit_ceil(bytes.size())));
    return bytes;
  }

 private:
  template <typename Record>
  void Object(const ClassLayout& layout, const Record& record) {
    Out_.Object(layout, [this, &record] { Members(record); });
  }

  void Members(const SystemData& data) {
    Out_.String(data.Language);
    Out_.Int32(data.BGMVolume);
    Out_.Int32(data.SEVolume);
    Out_.Int32(data.CVVolume);
    Out_.Bool(data.IsFirstPlay);
    Out_.String(data.RecentlyClearedTE);
    Out_.ObjectArray(Classes_.UserMetaData, data.UserMetaDataSlots.size(), [this, &data] {
      for (const UserMetaData& summary : data.UserMetaDataSlots) Object(Classes_.UserMetaData, summary);
    });
    Object(Classes_.TrophyList, data.TrophyProgressList());
  }

  void Members(const UserMetaData& summary) {
    Out_.String(summary.AreaName);
    Out_.Int64(summary.ProgressTime);
  }

  void Members(const std::vector<TrophyProgress>& list) {
    Out_.ObjectArray(Classes_.TrophyProgress, ListCapacity(list.size()), [this, &list] {
      for (const TrophyProgress& trophy : list) Object(Classes_.TrophyProgress, trophy);
      // The array was declared with its capacity, so the places left over are filled: 5 trophies
      // take 8 places, 3 of them null.
      Out_.Nulls(ListCapacity(list.size()) - list.size());
    });
    SizeAndVersion(list.size());
  }

  void Members(const TrophyProgress& trophy) {
    Out_.String(trophy.Id);
    Object(Classes_.StringList, trophy.CurrentStates);
    Out_.Bool(trophy.IsCompleted);
  }

  void Members(const std::vector<std::string>& list) {
    Out_.StringArray(ListCapacity(list.size()), [this, &list] {
      for (const std::string& text : list) Out_.String(text);
      Out_.Nulls(ListCapacity(list.size()) - list.size());
    });
    SizeAndVersion(list.size());
  }

  /// A list's version counts its changes, and these lists only ever grow.
  void SizeAndVersion(std::size_t size) {
    Out_.Int32(static_cast<std::int32_t>(size));
    Out_.Int32(static_cast<std::int32_t>(size));
  }

  void Members(const UserData& data) {
    // The layout must match what Members writes for the records: it stops before the pairs in just
    // the case for which this picks the layout without them.
    Object(data.AreaRecords.empty() ? Classes_.EmptyAreaDictionary : Classes_.AreaDictionary,
           data.AreaRecords);
    Out_.Int32(data.LoopCount);
    // An unset position still takes up its place, as a null.
    for (const auto* position : {&data.CurrentAreaInfo, &data.PreviousAreaInfo}) {
      *position ? Object(Classes_.AreaInfo, **position) : Out_.Nulls(1);
    }
    Out_.String(data.RecentlyClearedTE);
    Out_.String(data.RecentlyClearedTE03);
  }

  void Members(const decltype(UserData::AreaRecords)& records) {
    const auto count = static_cast<std::int32_t>(records.size());
    Out_.Int32(count);  // the version
    Out_.Object(Classes_.Comparer, [] {});
    // No entries give 0, 2 give 3 and 10 give 10.
    Out_.Int32(HashSize(count));
    if (records.empty()) return;
    Out_.ObjectArray(Classes_.AreaPair, records.size(), [this, &records] {
      for (const auto& [area_name, record] : records) {
        // KeyValuePair is a struct in .NET, so it is not nested through Object; its key and value
        // follow directly.
        Out_.BeginStruct(Classes_.AreaPair);
        Out_.String(area_name);
        Object(Classes_.AreaRecord, record);
      }
    });
  }

  void Members(const UserData::AreaRecord& record) {
    Out_.Int32(record.ClearCount);
    Out_.Int32(record.GameOverCount);
  }

  void Members(const UserData::AreaInfo& position) {
    Out_.String(position.AreaName);
    // Unset exits become a null, while an empty list of exits still goes out as an array; the
    // reader's Position keeps the two apart.
    position.Exits ? Out_.Int32Array(*position.Exits) : Out_.Nulls(1);
  }

  const SavedClasses& Classes_ = SavedClasses::Get();
  GraphWriter Out_;
};

}  // namespace

engine::Bytes Serialize(const SystemData& data) {
  return RecordWriter().Write(SavedClasses::Get().SystemData, data);
}

engine::Bytes Serialize(const UserData& data) {
  return RecordWriter().Write(SavedClasses::Get().UserData, data);
}

}  // namespace game::save_format
