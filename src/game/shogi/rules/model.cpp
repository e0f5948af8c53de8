/*
 * Runs a game by the rules: what each move causes, how the game ends and how a move is taken back.
 * SetupGame starts it with the players that SetGamePlayer has made, and replays a record through
 * the same SubmitMove that live moves use. SubmitMove and Undo both change board, hands, history,
 * State_ and turn, so a change to one needs its counterpart in the other. For a computer's move
 * ThinkMoveAsync lets a worker search a separate copy and then submits the result here.
 */
#include "game/shogi/rules/model.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game::DobutsuShogi {
namespace {

namespace Log = engine::Log;
using Const::PieceKind;

std::unique_ptr<Player> MakePlayer(const std::optional<AISetting>& setting) {
  if (setting) return std::make_unique<ComputerPlayer>(AI(*setting));
  return std::make_unique<UserPlayer>();
}

bool EndsOnFarRow(const Move& move) {
  return Board::IsDeepestColumn(move.ToIndex, move.Piece->Player1Piece());
}

// Cells 3 to 5 for Player 1 and 6 to 8 for Player 2, one row short of the last.
bool EndsBeforeFarRow(const Move& move) {
  return Board::IsDeepArea(move.ToIndex, move.Piece->Player1Piece()) && !EndsOnFarRow(move);
}

}  // namespace

void Model::SetGamePlayer(const std::optional<AISetting>& player1, const std::optional<AISetting>& player2) {
  Player1_ = MakePlayer(player1);
  Player2_ = MakePlayer(player2);
}

void Model::SetupGame(bool start_player1, std::string_view record) {
  GameResult_ = Const::Result::None;
  MoveHistory_.Reset();
  Board_.Reset(Player1_->Reset(true), Player2_->Reset(false));
  // At the start the pieces all stand on the board, so it gives the full list. The list shares
  // them with the board and the hands, so later moves show in it without an update.
  std::ranges::copy_if(Board_.PiecesOnBoard, CachedAllPieces_.begin(),
                       [](const auto& piece) { return piece != nullptr; });
  IsPlayer1Turn_ = start_player1;
  State_.Reset();
  // The starting position counts as an occurrence too.
  State_.AddState(CachedAllPieces_, IsPlayer1Turn_);
  Replay(record);
}

void Model::Replay(std::string_view record) {
  for (const Move& written : Record::CreateMoveRecord(record)) {
    const Move move = GetCurrentPlayer().Command(written, Board_);
    const bool is_possible = std::ranges::any_of(GetCurrentPlayerPossibleMoves(), [&move](const Move& other) {
      // Drops of different kinds share a start index, so the kind is needed to tell them apart.
      return other.FromIndex == move.FromIndex && other.ToIndex == move.ToIndex &&
             other.PieceKind == move.PieceKind;
    });
    // The moves before the bad one stay played, and the rest of the record is dropped.
    if (!is_possible)
      return Log::Error("Line {0} of the game record is not a possible move", GetMoveHistoryCount() + 1);
    SubmitMove(move);
  }
}

// Plays the move without checking that it is possible; Replay does that itself beforehand.
MoveResult Model::SubmitMove(const Move& move) {
  Player& mover = Side(IsPlayer1Turn_);
  MoveResult result{.FromIndex = move.FromIndex, .ToIndex = move.ToIndex, .Piece = move.Piece};
  if (move.IsDrop()) {
    mover.RemovePiece(move.Piece);
  } else {
    Board_.PiecesOnBoard.at(move.FromIndex) = nullptr;
  }
  result.CapturedPiece = Board_.PiecesOnBoard.at(move.ToIndex);
  if (result.CapturedPiece) {
    result.CapturePromotionPiece = result.CapturedPiece->IsPromotion();
    mover.AddPiece(result.CapturedPiece);
  }
  Board_.Put(move.Piece, move.ToIndex);

  // The order matters: this test needs the piece as it was before the move, and CheckCheckmate
  // below needs it promoted, so that a new hen's steps count.
  result.Promotion = CheckPromotion(move);
  if (result.Promotion) move.Piece->Promote();
  result.PromoteSoon = !result.Promotion && CheckPromoteSoon(move);
  result.Checkmate = CheckCheckmate(move);
  result.TrySoon = CheckTrySoon(move);
  result.Caught = result.CapturedPiece && result.CapturedPiece->GetKind() == PieceKind::Lion;
  result.Tried = !result.Caught && CheckTry(move);
  if (result.Caught || result.Tried) {
    WinForMover();
    Log::Info(result.Caught ? "## Catch! GameResult = {0}" : "## Try! GameResult = {0}", GameResult_);
  } else if (GameResult_ == Const::Result::None && GetNextPlayer().GetPossibleMoves(Board_).empty()) {
    WinForMover();
  }

  MoveHistory_.AddMove(result);
  // WinForMover and GetNextPlayer above go by the old turn, while the repetition test needs the
  // new one, since the side to move is part of a position.
  IsPlayer1Turn_ = !IsPlayer1Turn_;
  if (State_.AddState(CachedAllPieces_, IsPlayer1Turn_)) {
    GameResult_ = Const::Result::Draw;
    Log::Info("## Draw! GameResult = {0}", GameResult_);
  }
  return result;
}

void Model::WinForMover() {
  GameResult_ = IsPlayer1Turn_ ? Const::Result::WinPlayer1 : Const::Result::WinPlayer2;
}

bool Model::CheckPromotion(const Move& move) {
  return move.Piece->GetKind() == PieceKind::Chick && !move.IsDrop() && !move.Piece->IsPromotion() &&
         EndsOnFarRow(move);
}

bool Model::CheckPromoteSoon(const Move& move) {
  return move.Piece->GetKind() == PieceKind::Chick && EndsBeforeFarRow(move);
}

bool Model::CheckTrySoon(const Move& move) {
  return move.Piece->GetKind() == PieceKind::Lion && EndsBeforeFarRow(move);
}

bool Model::CheckCheckmate(const Move& move) const {
  return std::ranges::any_of(move.Piece->GetPossibleMoves(Board_), [this](const Move& next) {
    const auto& target = Board_.PiecesOnBoard[next.ToIndex];
    return target && target->GetKind() == PieceKind::Lion;
  });
}

// The opponent's moves are listed with the lion already on its new cell. If one of them ends
// there, the try fails and the game goes on.
bool Model::CheckTry(const Move& move) const {
  if (move.Piece->GetKind() != PieceKind::Lion || !EndsOnFarRow(move)) return false;
  if (std::ranges::count(GetNextPlayer().GetPossibleMoves(Board_), move.ToIndex, &Move::ToIndex) == 0)
    return true;
  Log::Info("トライっぽいが次の一手でとられるので成立しません");
  return false;
}

void Model::Undo() {
  if (MoveHistory_.IsEmpty()) return;
  GameResult_ = Const::Result::None;
  State_.UndoState();
  IsPlayer1Turn_ = !IsPlayer1Turn_;
  Player& mover = Side(IsPlayer1Turn_);

  const MoveResult last = MoveHistory_.UndoMove();
  if (last.Promotion) last.Piece->Unpromote();
  if (last.FromIndex < 0) {
    mover.AddPiece(last.Piece);
  } else {
    Board_.Put(last.Piece, last.FromIndex);
  }
  // Put leaves the target cell filled, so it is emptied here, and before UndoCapture, whose
  // changes to the board would otherwise be at risk.
  Board_.PiecesOnBoard[last.ToIndex] = nullptr;
  if (last.CapturedPiece) {
    mover.RemovePiece(last.CapturedPiece);
    last.CapturedPiece->UndoCapture(Board_, last);
  }
}

std::optional<MoveResult> Model::GetLastMoveResult() const {
  return MoveHistory_.IsEmpty() ? std::nullopt : std::optional(MoveHistory_.History().back());
}

// Twins of the pieces go to the copy's board or to their side's hand, so the worker shares none of
// them. The move history and the result are not copied.
Model Model::Snapshot() const {
  Model copy;
  copy.Player1_ = Player1_->CloneEmptyHanded();
  copy.Player2_ = Player2_->CloneEmptyHanded();
  copy.State_ = State_;
  copy.IsPlayer1Turn_ = IsPlayer1Turn_;
  for (size_t i = 0; i < CachedAllPieces_.size() && CachedAllPieces_[i]; ++i) {
    const Piece& piece = *CachedAllPieces_[i];
    const auto twin = copy.CachedAllPieces_[i] = Piece::Create(piece.GetKind(), piece.Player1Piece());
    if (piece.IsPromotion()) twin->Promote();
    if (piece.PositionIndex() >= 0) {
      copy.Board_.Put(twin, piece.PositionIndex());
    } else {
      copy.Side(piece.Player1Piece()).AddPiece(twin);
    }
  }
  return copy;
}

void Model::ThinkMoveAsync(engine::Workers& workers, std::stop_token token,
                           std::function<void(std::optional<MoveResult>)> done) {
  const auto copy = std::make_shared<Model>(Snapshot());
  const auto chosen = std::make_shared<Move>();
  const auto think = [copy, chosen, token] {
    try {
      if (!token.stop_requested()) *chosen = copy->Side(copy->IsPlayer1Turn_).Think(*copy, token);
    } catch (const ThinkCanceled&) {
      *chosen = {};
    }
  };
  workers.Submit(think, [this, chosen, token, done = std::move(done)] {
    // The token is tested before this model is touched, so a cancelled think leaves it unchanged.
    if (token.stop_requested()) return done(std::nullopt);
    // The chosen piece belongs to the copy, so Command makes the move anew for this model's player
    // and board.
    if (chosen->Piece) done(SubmitMove(GetCurrentPlayer().Command(*chosen, Board_)));
  });
}

}  // namespace game::DobutsuShogi
