/*
 * Checks the binary form of saved records against sample files, each a stream with a text listing
 * of its content. Samples are read, listed, written back and cut short; altered copies made by
 * Patched then show which deviations are accepted and which are refused with a FormatError.
 * Patches are written as raw bytes and rely on the exact layout of the samples, so a changed
 * sample can invalidate them.
 */
#include "game/frame/save/format/record_format.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/format.h"
#include "game/frame/save/format/graph_writer.h"
#include "game/frame/save/format/saved_classes.h"
#include "support/folders.h"

namespace game::save_format {
namespace {

using engine::Bytes;
using namespace std::string_view_literals;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty text.
std::string Sample(const std::string& name) {
  std::ifstream file(test::SourceFolder() / "tests/game/frame/save/samples" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// A sample stream with the first occurrence of some bytes replaced.
Bytes Patched(const std::string& name, std::string_view from, std::string_view to) {
  // The bytes must occur in the sample: without a match, find gives npos and replace throws
  // std::out_of_range. The replacement may differ in length.
  std::string stream = Sample(name + ".bin");
  return BytesOf(stream.replace(stream.find(from), from.size(), to));
}

// The records in the notation of the samples' .txt files.

std::string Quoted(const SavedString& text) { return text ? '"' + *text + '"' : "null"; }

// The result is compared with the listing file as a whole, so the order of the lines, the spaces
// and the final line break all count.
std::string Listing(const SystemData& data) {
  std::string text = engine::Format(
      "SystemData\nLanguage {0}\nBGMVolume {1}\nSEVolume {2}\nCVVolume {3}\nIsFirstPlay {4}\n"
      "RecentlyClearedTE {5}\n",
      Quoted(data.Language), data.BGMVolume, data.SEVolume, data.CVVolume, data.IsFirstPlay,
      Quoted(data.RecentlyClearedTE));
  for (const auto& slot : data.UserMetaDataSlots) {
    text += engine::Format("slot {0} {1}\n", Quoted(slot.AreaName), slot.ProgressTime);
  }
  for (const auto& trophy : data.TrophyProgressList()) {
    text += engine::Format("trophy {0} [\"{1}\"] {2}\n", Quoted(trophy.Id),
                           fmt::to_string(fmt::join(trophy.CurrentStates, "\", \"")), trophy.IsCompleted);
  }
  return text;
}

// An absent position, a position without a list of exits and one with an empty list give three
// different texts: null alone, "exits null" and "exits []".
std::string Listing(const std::optional<UserData::AreaInfo>& position) {
  if (!position) return "null";
  return Quoted(position->AreaName) + " exits " +
         (position->Exits ? fmt::format("[{0}]", fmt::join(*position->Exits, ", ")) : "null");
}

std::string Listing(const UserData& data) {
  std::string text = "UserData\n";
  for (const auto& [name, record] : data.AreaRecords) {
    text += fmt::format("area \"{0}\" clears {1} game-overs {2}\n", name, record.ClearCount,
                        record.GameOverCount);
  }
  return text + fmt::format(
                    "LoopCount {0}\nCurrentAreaInfo {1}\nPreviousAreaInfo {2}\nRecentlyClearedTE {3}\n"
                    "RecentlyClearedTE03 {4}\n",
                    data.LoopCount, Listing(data.CurrentAreaInfo), Listing(data.PreviousAreaInfo),
                    Quoted(data.RecentlyClearedTE), Quoted(data.RecentlyClearedTE03));
}

// Comparing the listing proves that the content is understood; comparing the bytes proves that the
// writer reproduces ids, order and spare room exactly.
template <typename Record>
void CheckSample(const std::string& name) {
  SCOPED_TRACE(name);
  const Bytes stream = BytesOf(Sample(name + ".bin"));
  const auto record = Deserialize<Record>(stream);
  EXPECT_EQ(Listing(record), Sample(name + ".txt"));
  EXPECT_EQ(Serialize(record), stream);

  // Finds the last byte that is not zero. first(size) leaves out the byte at index size, so each
  // length tried, up to and including this index, lacks at least that byte. The zeros behind it
  // are not required to be missed.
  const std::size_t end_mark = Sample(name + ".bin").find_last_not_of('\0');
  for (std::size_t size = 0; size <= end_mark; ++size) {
    EXPECT_THROW(Deserialize<Record>(std::span(stream).first(size)), FormatError) << size;
  }
}

TEST(RecordFormat, SamplesReadAsListedAreWrittenBackExactlyAndFailWhenCutShort) {
  CheckSample<SystemData>("system-fresh");
  CheckSample<SystemData>("system-played");
  CheckSample<UserData>("user-fresh");
  CheckSample<UserData>("user-played");
}

TEST(RecordFormat, KeepsNullApartFromEmptyAndCarriesLongListsAndTexts) {
  // The record mixes empty and absent values on purpose: an empty area name, an empty list of
  // exits, and a previous position that exists with nothing filled in. The text of 20,000 bytes
  // needs a length in three groups of seven bits, since two reach just 16,383.
  UserData user;
  user.AreaRecords = {{"", {1, 2}}, {"廊下", {INT32_MAX, 0}}, {std::string(20'000, 'x'), {}}};
  user.CurrentAreaInfo = {"", std::vector<std::int32_t>()};
  user.PreviousAreaInfo.emplace();
  user.RecentlyClearedTE = "";
  EXPECT_EQ(Deserialize<UserData>(Serialize(user)), user);

  SystemData system;
  system.Language = "";
  system.UserMetaDataSlots[2] = {std::nullopt, INT64_MAX};
  // 513 entries leave a run of spare nulls too long for the short form.
  system.TrophyProgressList().assign(513, {"Same", {"a", "b", "c"}, true});
  EXPECT_EQ(Deserialize<SystemData>(Serialize(system)), system);
}

TEST(RecordFormat, ReadsWhatOtherSerializersMayWrite) {
  const auto played = Deserialize<SystemData>(BytesOf(Sample("system-played.bin")));
  std::string renamed = Sample("system-played.bin");
  // The replacement has the same five bytes in length, so the length stored before the name stays
  // right. The record must read the same under another name of this kind.
  for (std::size_t at = 0; (at = renamed.find("Lirra", at)) != std::string::npos;)
    renamed.replace(at, 5, "A\\]-B");
  EXPECT_EQ(Deserialize<SystemData>(BytesOf(renamed)), played);

  // A null trophy list; and a list with room for two thousand million entries.
  EXPECT_EQ(Deserialize<SystemData>(Patched("system-fresh", "\x09\x04\0\0\0"sv, "\x0a")), SystemData());
  // The array's length and its run of nulls have to change together: 4 is one entry and 3 nulls,
  // 0x7fffffff is one entry and 0x7ffffffe nulls. The larger run needs the form with a four-byte
  // count, 0x0e in place of 0x0d.
  const auto roomy = Patched("system-played", "\x14\0\0\0\x04\0\0\0\x09\x0c\0\0\0\x0d\x03"sv,
                             "\x14\0\0\0\xff\xff\xff\x7f\x09\x0c\0\0\0\x0e\xfe\xff\xff\x7f"sv);
  EXPECT_EQ(Deserialize<SystemData>(roomy), played);

  // Both positions are one object.
  const auto shared = Deserialize<UserData>(Patched("user-played", "\x09\x04\0\0\0"sv, "\x09\x05\0\0\0"sv));
  EXPECT_EQ(Listing(shared.CurrentAreaInfo), "\"Hall\" exits [0, 2]");
  EXPECT_EQ(shared.CurrentAreaInfo, shared.PreviousAreaInfo);

  // A class described without its members' types.
  std::string untyped = Sample("user-played.bin");
  // The record's kind and its type bytes have to change together: with kind 3 the reader expects
  // values next, and would take the four bytes describing the two members for them. Searching from
  // the end finds the last class described in the stream.
  untyped[untyped.rfind("\x05\x0e\0\0\0"sv)] = 3;
  untyped.erase(untyped.rfind("\0\0\x08\x08"sv), 4);
  EXPECT_EQ(Listing(Deserialize<UserData>(BytesOf(untyped))), Sample("user-played.txt"));
}

TEST(RecordFormat, RefusesWhatIsNotASavedRecord) {
  struct Case {
    std::string Sample;
    std::string_view From, To, Complaint;
  };
  // Each case alters one spot and names a part of the expected message. Where a text is replaced,
  // its length byte goes with it: Intruder!! is as long as AreaRecord and keeps 0x13, while Garden
  // takes 6 and collides with the area already of that name. The length ff ff ff ff 07 is
  // 0x7fffffff in groups of seven bits, far more than the stream holds.
  const Case cases[] = {
      {"user-played", "\x13UserData+AreaRecord\x02\0\0\0\x0a"sv, "\x13UserData+Intruder!!\x02\0\0\0\x0a"sv,
       "not part of a saved record"},
      {"user-fresh", "\x09\x03\0\0\0"sv, "\x0a", "null or of the wrong type"},   // no area records
      {"user-played", "\x09\x0e\0\0\0"sv, "\x0a", "null or of the wrong type"},  // a null record
      {"user-played", "\x09\x04\0\0\0"sv, "\x09\x01\0\0\0"sv, "wrong class"},    // a cycle
      {"user-played", "\x09\x04\0\0\0"sv, "\x09\x63\0\0\0"sv, "leads nowhere"},
      {"user-played", "\x04Hall", "\x06Garden", "recorded twice"},
      {"user-played", "\x04Hall", "\xff\xff\xff\xff\x07", "ends too early"},
      {"user-played", "\x0f\x0b\0\0\0\x02\0\0\0"sv, "\x0f\x0b\0\0\0\xff\xff\xff\x7f"sv, "ends too early"},
      {"system-fresh", "\x09\x06\0\0\0"sv, "\x0a", "null or missing"},  // a null summary
      {"system-fresh", "\x03\0\0\0\x04\x0cUserMetaData\x02\0\0\0\x09\x05\0\0\0"sv,
       "\x02\0\0\0\x04\x0cUserMetaData\x02\0\0\0"sv, "not three slots"},
      {"system-played", "\x09\x0a\0\0\0\x02"sv, "\x09\x0a\0\0\0\x03"sv, "null or missing"},  // size 3 of 2
      {"system-played", "\x0d\x03", "\x0d\x04", "more nulls than elements"},
  };
  for (const Case& bad : cases) {
    const Bytes stream = Patched(bad.Sample, bad.From, bad.To);
    const auto read = [&] {
      // The two calls return different types, so both are cast to void to fit one conditional
      // expression.
      bad.Sample.starts_with("user") ? void(Deserialize<UserData>(stream))
                                     : void(Deserialize<SystemData>(stream));
    };
    EXPECT_THAT(read, testing::ThrowsMessage<FormatError>(testing::HasSubstr(bad.Complaint)));
  }
  // An intact stream is refused as well if it holds the other kind of record.
  EXPECT_THROW(Deserialize<UserData>(BytesOf(Sample("system-fresh.bin"))), FormatError);
}

TEST(RecordFormat, ASmallStreamCannotExhaustStackOrMemory) {
  const ClassLayout& nested = SavedClasses::Get().AreaInfo;
  GraphWriter writer;
  const Bytes deep = writer.Write("Any", nested, [&] {
    // Each call opens another struct inside the one before and writes no values, which makes a
    // stream of nested beginnings. The reader has to stop at a depth of its own choosing, before
    // its call stack runs out.
    for (int depth = 0; depth < 100'000; ++depth) writer.BeginStruct(nested);
  });
  EXPECT_THAT([&] { Deserialize<UserData>(deep); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("nested too deeply")));

  SystemData repetitive;
  // The texts come to 2,000 times 10,000 bytes, 20 MB when read, while the stream stays small
  // because a repeated text can be stored once and referred to.
  repetitive.TrophyProgressList().push_back({"Id", std::vector(2000, std::string(10'000, 'x'))});
  EXPECT_THAT([&] { Deserialize<SystemData>(Serialize(repetitive)); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("far larger than its stream")));
}

}  // namespace
}  // namespace game::save_format
