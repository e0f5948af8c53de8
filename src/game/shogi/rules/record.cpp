/*
 * Keeps the results of played moves and converts them to and from text. Reading cuts off one line
 * at a time, then its fields, and stops at the first line that fails, keeping the moves before it.
 * Only the format is checked here, not whether a move is possible.
 */
#include "game/shogi/rules/record.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "game/shogi/rules/piece.h"

namespace game::DobutsuShogi {
namespace {

/// Removes the text up to the separator, and answers it without the blanks around it.
std::string_view TakeField(std::string_view& text, char separator) {
  std::string_view field = text.substr(0, text.find(separator));
  // Skips the separator too, or stops at the end when there is none, which lets the loop in
  // CreateMoveRecord finish.
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  field.remove_prefix(std::min(field.find_first_not_of(" \r"), field.size()));
  // In a blank field nothing is found, and npos + 1 wraps to 0, which gives an empty view.
  return field.substr(0, field.find_last_not_of(" \r") + 1);
}

std::optional<Const::PieceKind> ParseKind(std::string_view text) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [name, value] : engine::Enumerators<Const::PieceKind>()) {
    if (std::ranges::equal(name, text, {}, lower, lower)) return static_cast<Const::PieceKind>(value);
  }
  // A number is taken without a check against the enumerators, so a kind that is none of the four
  // can come out.
  const auto number = engine::Parse<int32_t>(text);
  return number ? std::optional(static_cast<Const::PieceKind>(*number)) : std::nullopt;
}

std::optional<Move> ParseMove(std::string_view line) {
  const auto from = engine::Parse<int32_t>(TakeField(line, ','));
  const auto to = engine::Parse<int32_t>(TakeField(line, ','));
  const auto kind = ParseKind(TakeField(line, ','));
  return from && to && kind ? std::optional(Move(*from, *to, *kind)) : std::nullopt;
}

}  // namespace

void MoveHistory::AddMove(MoveResult result) {
  result.TurnCount = static_cast<int32_t>(History_.size()) + 1;
  History_.push_back(std::move(result));
}

MoveResult MoveHistory::UndoMove() {
  MoveResult last = std::move(History_.back());
  History_.pop_back();
  return last;
}

std::string Record::CreateStringRecord(std::span<const MoveResult> results) {
  std::string text;
  for (const MoveResult& result : results) {
    // Dropping a chick on cell 4 gives "-1,4,3".
    text += engine::Format("{0},{1},{2}", result.FromIndex, result.ToIndex,
                           static_cast<int>(result.Piece->GetKind())) +
            '\n';
  }
  return text;
}

std::vector<Move> Record::CreateMoveRecord(std::string_view text) {
  std::vector<Move> moves;
  while (!text.empty()) {
    const std::optional<Move> move = ParseMove(TakeField(text, '\n'));
    if (!move) {
      engine::Log::Error("Line {0} of the game record cannot be read", moves.size() + 1);
      break;
    }
    moves.push_back(*move);
  }
  return moves;
}

}  // namespace game::DobutsuShogi
