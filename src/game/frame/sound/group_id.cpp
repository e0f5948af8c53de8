/*
 * Turns an id such as "PiecePick[01-08]" into its member names and deals them out in shuffled
 * rounds. The first draw parses the id; the names then stay in order while a separate list of
 * indices is shuffled. Get walks that list, whereas GetRandom picks from the names directly and
 * does not advance the round.
 */
#include "game/frame/sound/group_id.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/frame/util/math_utils.h"

namespace game {
namespace {

constexpr int64_t MostMembers = 10000;

/// Prefix[From-To]Suffix
struct RangeText {
  std::string_view Prefix, From, To, Suffix;
};

/// Takes digits and the mark after them off the front of `text`. Empty when the text starts otherwise.
std::string_view TakeNumber(std::string_view& text, char mark) {
  const size_t end = text.find_first_not_of("0123456789");
  if (end == std::string_view::npos || text[end] != mark) return {};
  // With '-', "01-08]" gives "01" and leaves "08]" in `text`, ready for the next call.
  return std::exchange(text, text.substr(end + 1)).substr(0, end);
}

std::optional<RangeText> FindLastRange(std::string_view id) {
  // Searching from the end makes the last complete range win: "A[1-2]B[3-4]" varies only 3 to 4,
  // and "A[1-2]B" is plain prefix.
  for (size_t open = id.size(); open-- > 0;) {
    if (id[open] != '[') continue;
    std::string_view rest = id.substr(open + 1);
    const std::string_view from = TakeNumber(rest, '-');
    const std::string_view to = TakeNumber(rest, ']');
    if (!from.empty() && !to.empty()) return RangeText{id.substr(0, open), from, to, rest};
  }
  return std::nullopt;
}

/// Empty for an id that has no usable range.
std::vector<std::string> ListMembers(std::string_view id) {
  const auto range = FindLastRange(id);
  if (!range) return {};
  auto from = engine::Parse<int32_t>(range->From);
  auto to = engine::Parse<int32_t>(range->To);
  // A range has one member more than the difference, so [1-10000] passes and [0-10000] does not.
  // Numbers that fail to parse end here too.
  if (!from || !to || std::abs(*to - *from) >= MostMembers) {
    engine::Log::Warning("[GroupId] 範囲が大きすぎます、範囲なしとして扱います（{0}）", id);
    return {};
  }
  if (*from == *to) engine::Log::Warning("[GroupId] 開始値と終了値が同一です（{0}）", id);
  if (*to < *from) {
    engine::Log::Warning("[GroupId] 開始値より終了値の方が小さいです、値を入れ替えます（{0}）", id);
    std::swap(from, to);
  }

  // Ends of equal length set the padding: [01-08] gives 01, 02 and so on, while [8-12] gives 8, 9,
  // 10 unpadded.
  const size_t width = range->From.size() == range->To.size() ? range->From.size() : 1;
  std::vector<std::string> members;
  for (int64_t number = *from; number <= *to; ++number) {
    members.push_back(engine::Format("{0}{1:0{2}}{3}", range->Prefix, number, width, range->Suffix));
  }
  return members;
}

}  // namespace

const std::string& GroupId::Get() {
  Parse();
  if (Indices_.empty()) return Id_;
  const size_t chosen = Indices_[ChoiceCount_++];
  // Reshuffling right at the last draw keeps ChoiceCount_ a valid index for the next call.
  if (ChoiceCount_ == Indices_.size()) {
    Shuffle();
    // The new round must not open with the member just dealt, so its first two change places. A
    // family of one has no alternative.
    if (Indices_.size() > 1 && Indices_[0] == chosen) std::swap(Indices_[0], Indices_[1]);
  }
  return Ids_[chosen];
}

const std::string& GroupId::GetRandom() {
  Parse();
  return Ids_.empty() ? Id_ : Ids_[engine::Random::Range(0, static_cast<int32_t>(Ids_.size()))];
}

void GroupId::Parse() {
  if (IsParsed_ || IsEmpty()) return;
  Ids_ = ListMembers(Id_);
  for (size_t index = 0; index < Ids_.size(); ++index) Indices_.push_back(index);
  Shuffle();
  // Set for an id without a range too, so its text is not searched, nor its warnings logged,
  // again.
  IsParsed_ = true;
}

void GroupId::Shuffle() {
  AlgorithmUtils::Shuffle(Indices_);
  ChoiceCount_ = 0;
}

}  // namespace game
