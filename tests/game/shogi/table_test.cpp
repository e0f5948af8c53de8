// The table in a bare room, with other settings than the Parlour's.

#include "engine/fsm/level_fsm.h"
#include "engine/render/mesh_renderer.h"
#include "game/body/ik/ik_manager.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/partner.h"
#include "game/shogi/acting/character_action_controller.h"
#include "game/shogi/table_rig.h"
#include "support/hearing.h"
#include "support/pictures.h"
#include "support/pointing.h"
#include "support/user.h"

namespace {

using namespace test;
using game::Partner;
using testing::ElementsAre;
using Series = DobutsuShogiView::State;

constexpr auto PointerBit = game::Player::FunctionMask::Pointer;

// The text ends inside the table's entry, so what Build appends continues it: lines indented by
// two spaces, such as `overrides:`, belong to the table, while a line that begins with a dash in
// the first column adds another object to the scene.
constexpr std::string_view BareRoom = R"(
- name: Room
  components: [Room: {_PlayerEntryTransform: Seat, _PartnerEntryTransform: Lirra, _PlayerFunctionMask: -17}]
  children:
    - {name: Seat, position: [0, 0, -0.64]}
    - {name: Lirra, position: [0, 0, 0.45], rotation: [0, 180, 0]}
    - template: Props/RoomSmall
    - {template: Props/HangingLamp, position: [0, 3.2, -0.5]}
- name: Shogi
  template: Shogi/Table
)";

/// Lists the voice lines as they begin.
struct Ear : engine::Component {
  // A line is noted in the frame in which the playing voice differs from that of the frame before.
  // The same clip counts again only after a frame of silence or of another voice; two playings
  // without a gap count as one.
  void OnLateUpdate() override {
    std::string now;
    for (const std::string& clip : PlayingSounds()) {
      // With several voices at once the last in the list wins, so two lines that overlap may be
      // noted as one.
      if (clip.find("Voice") != std::string::npos) now = std::filesystem::path(clip).stem();
    }
    if (now != Last && !now.empty()) Lines.push_back(now);
    // Silence is stored too, as an empty string, which is what lets a repeated line be noted
    // again.
    Last = now;
  }
  // Empties the list, so each expectation covers only what was said since the previous call. Read
  // Lines directly where two checks need the same lines.
  std::vector<std::string> Take() { return std::exchange(Lines, {}); }

  std::string Last;
  std::vector<std::string> Lines;
};

class ShogiTable : public ShogiTableTest {
 protected:
  /// `more` goes on from the table's entry in the scene.
  void Build(std::string_view more = "") {
    // The scene has to be provided before Enter, which loads whatever goes by the name of the
    // Parlour.
    Game.Provide("Scenes/Parlour", std::string(BareRoom).append(more));
    Enter();
    Heard = &Table->Owner().AddComponent<Ear>();
  }
  // With these arguments both sides wait for Input, which is why Play can move for either. The
  // assertion leaves only this function when no turn comes; the test itself goes on.
  void Start(std::string_view more = "") {
    Build(more);
    Partner::Instance()->GetAnimator()->SetTrigger("ShogiIdle");
    Table->Initialize(-1, -1, true, [] {});
    ASSERT_TRUE(AwaitShogiTurn(Game));
  }
  /// Through the input's handlers, for either side.
  void Play(std::initializer_list<std::pair<int32_t, int32_t>> moves) {
    // `from` must be a cell with a piece on it, so drops from the hand cannot be played this way.
    // The result of the wait is ignored, since the last move may end the game and no turn may
    // follow.
    for (const auto [from, to] : moves) {
      Input->OnSelectPiece(PieceOn(from));
      Input->OnSelectBoardPosition(to);
      AwaitShogiTurn(Game);
    }
  }
  void ShootAt(Vector3 point) {
    Aim(Game, point);
    Shoot(Game, point);
  }
  /// The cells that are offered as targets, or whose pieces have that effect on.
  std::vector<int32_t> Lit(std::string_view effect) {
    // If the cell has a child of that name, as with "Marker" and "Gaze", the child alone decides.
    // Otherwise the name is a flag in the animator of the piece there, as with "Select", "Look"
    // and "CanCapture", and an empty cell counts as dark. The result ascends, so expected lists
    // must too.
    std::vector<int32_t> cells;
    for (int32_t i = 0; i < Const::BoardSize; ++i) {
      const engine::Object* const own = Cell(i)->Find(effect);
      if (own ? own->IsActive()
              : PieceOn(i) && PieceOn(i)->Owner().GetComponent<engine::Animator>()->GetBool(effect))
        cells.push_back(i);
    }
    return cells;
  }

  Ref<Ear> Heard;
};

TEST_F(ShogiTable, ShotsSelectAndUnselectAndTheGazeLightsOnlyWhatCanBeChosen) {
  Start();
  const auto piece = [&](int32_t cell) { return PieceOn(cell)->Owner().Position(); };
  // Markers are for empty cells in reach and CanCapture for an opposing piece in reach. The lion
  // on 10 may go to 6 and 8, as 7, 9 and 11 hold its own side, while the chick on 7 has only the
  // piece on 4 ahead and so gets no marker.
  const struct {
    const char* What;
    Vector3 Target;
    std::vector<int32_t> Selected, Markers, Threatened;
  } shots[] = {
      {"her piece, with none selected", piece(4), {}, {}, {}},
      {"the lion", piece(10), {10}, {6, 8}, {}},
      {"the chick in its place", piece(7), {7}, {}, {4}},
      {"a cell out of reach", Cell(5)->Position(), {}, {}, {}},
      {"the giraffe", piece(11), {11}, {8}, {}},
      {"the elephant, which cannot move", piece(9), {}, {}, {}},
      {"the lion again", piece(10), {10}, {6, 8}, {}},
      {"the bare table", {0.4f, 0.728f, 0.12f}, {}, {}, {}},
  };
  // The order of the shots matters, as each starts from the selection that the one before has
  // left. The chick is shot while the lion is selected, which must move the selection and not
  // merely end it.
  for (const auto& shot : shots) {
    ShootAt(shot.Target);
    EXPECT_EQ(Lit("Select"), shot.Selected) << shot.What;
    EXPECT_EQ(Lit("Marker"), shot.Markers) << shot.What;
    EXPECT_EQ(Lit("CanCapture"), shot.Threatened) << shot.What;
  }

  // The comma makes sure that the aim is taken before the lights are read.
  const auto look = [&](Vector3 point, std::string_view effect) { return Aim(Game, point), Lit(effect); };
  // The last shot has left nothing selected, so only a piece of the player's own may light up.
  // Once the giraffe is selected its one target, 8, lights and 6 does not; with the chick selected
  // even the opposing piece on 4 does.
  EXPECT_THAT(look(piece(4), "Look"), ElementsAre());
  EXPECT_THAT(look(Cell(8)->Position(), "Gaze"), ElementsAre());
  EXPECT_THAT(look(piece(11), "Look"), ElementsAre(11));
  ShootAt(piece(11));
  EXPECT_THAT(look(Cell(8)->Position(), "Gaze"), ElementsAre(8));
  EXPECT_THAT(look(Cell(6)->Position(), "Gaze"), ElementsAre());
  ShootAt(piece(7));
  EXPECT_THAT(look(piece(4), "Look"), ElementsAre(4));
  TakePicture("shogi_threat");
  EXPECT_TRUE(PieceOn(4)->Owner().Find("Halo")->IsActive());
  EXPECT_FALSE(PieceOn(11)->Owner().Find("Halo")->IsActive());
}

TEST_F(ShogiTable, ThePointerWorksOnlyWithTheHeadDownAndIsAsBeforeAfterTheTurn) {
  Start();
  game::Player& player = *game::Player::Instance();
  // Turns the head, then gives the table two frames to react before the pointer is read. A
  // positive pitch looks down, and the switch lies between 19 and 21 degrees.
  const auto is_on_at = [&](float pitch) {
    return User(Game).Face(0, pitch), Game.Step(2), player.HasFunction(PointerBit);
  };
  EXPECT_FALSE(is_on_at(-30));
  EXPECT_FALSE(is_on_at(19));
  EXPECT_TRUE(is_on_at(21));
  Game.Run(1.5s);
  User(Game).Press();
  Game.Run(0.3s);
  EXPECT_TRUE(is_on_at(0)) << "a shot in flight runs out";
  Game.Run(1s);
  EXPECT_FALSE(is_on_at(0));
  EXPECT_FALSE(Partner::Instance()->AI()->IsEnabled());

  // The head is held the opposite way to the expected result, level for on and down for off. The
  // pointer's state after the move can therefore only be the one from before the turn, not one
  // that follows the head.
  for (const auto [was_on, from, to] : {std::tuple(true, 10, 6), {false, 1, 5}}) {
    is_on_at(was_on ? 0 : 40);
    Input->OnSelectPiece(PieceOn(from));
    Input->OnSelectBoardPosition(to);
    EXPECT_EQ(player.HasFunction(PointerBit), was_on);
    EXPECT_TRUE(Partner::Instance()->AI()->IsEnabled() &&
                Partner::Instance()->AI()->AcceptCommandOnDisable());
    // Switched off between the turns, so that the second round begins its turn without the pointer
    // and has to end without it.
    player.SetFunction(PointerBit, false, false);
    AwaitShogiTurn(Game);
  }
}

TEST_F(ShogiTable, EachCommentIsSaidOnceAndTheCaptureLinesOnlyForTheFirstCapture) {
  Start();
  Game.Run(4s);
  EXPECT_THAT(Heard->Take(), ElementsAre("VoiceYes01", "VoiceAsk01"));
  Game.Run(10s);
  EXPECT_THAT(Heard->Take(), ElementsAre(testing::StartsWith("VoiceThink")));
  Play({{7, 4}});  // takes a chick and attacks the lion, one row short of promotion
  EXPECT_THAT(Heard->Take(), ElementsAre("VoiceSurprise01", "VoiceHappy01", "VoiceFear01"));
  // Neither these quiet moves nor the next, in which a piece is taken back on 4, may bring a line,
  // as the capture lines went with the first capture.
  Play({{0, 3}, {10, 7}});
  EXPECT_THAT(Heard->Take(), ElementsAre());
  Play({{2, 4}});
  EXPECT_THAT(Heard->Take(), ElementsAre());
  // The player's lion takes on 4 and so attacks the lion on 1, which then takes it. The line for
  // the attack comes back, those for a capture do not.
  Play({{7, 4}, {1, 4}});
  EXPECT_THAT(Heard->Take(), ElementsAre("VoiceFear01", "VoiceSurprise02"));
}

TEST_F(ShogiTable, ANewSeriesInThePlayersTurnEndsTheInputAndTheIdleLines) {
  Start();
  ShootAt(PieceOn(10)->Owner().Position());
  Game.Run(4s);
  // Comes in the middle of a turn, with a piece selected and markers shown, so the new series has
  // to clear up what the old one was waiting for.
  Table->Initialize(0, 0, false, nullptr);
  EXPECT_FALSE(Input->IsWaitInput());
  EXPECT_THAT(Lit("Marker"), ElementsAre());
  EXPECT_TRUE(Partner::Instance()->AI()->AcceptCommandOnDisable());
  // Drops the lines of the old series, so that the checks below see only what is said after the
  // restart.
  Heard->Take();
  Game.Run(25s);
  // Nobody gives any input here, so the moves counted must have been made by the table for both
  // sides.
  EXPECT_GE(ShogiGame(Game).GetMoveHistoryCount(), 3);
  EXPECT_THAT(Heard->Lines, testing::Contains("VoiceYes02"));
  EXPECT_THAT(Heard->Lines, testing::Not(testing::Contains(testing::StartsWith("VoiceThink"))));
}

TEST_F(ShogiTable, AnAfterEventThatEndsAtOnceLeadsOnAndADrawIsAWin) {
  // The actions in Over run in their order: the result is read and the voices are changed before
  // the last one ends the after event. The first change names no voice table, which must be
  // reported and otherwise do nothing.
  Build(R"(
- name: Logic
  components:
    - LevelFsm:
        variables: {int Games: 0, bool Won: false}
        states:
          Playing:
            on: {OVER: Over}
          Over:
            do:
              - DobutsuShogiGetResult: {DobutsuShogiViewObject: /Shogi/Game, BattleCountVar: $Games, IsUserWinVar: $Won}
              - DobutsuShogiChangeVoiceTable: {DobutsuShogiViewObject: /Shogi/Game}
              - DobutsuShogiChangeVoiceTable: {DobutsuShogiViewObject: /Shogi/Game, VoiceTableObject: {OpponentFirstMove: VoiceSad01}}
              - DobutsuShogiEndAfterEvent: {DobutsuShogiViewObject: /Shogi/Game}
)");
  const auto logic = Game.Find<engine::LevelFsm>("Logic");
  Partner::Instance()->GetAnimator()->SetTrigger("ShogiIdle");
  // The event enters Over and runs its actions at once, so the after event is ended while this
  // callback is still running. The table must cope with that and go on to the second game.
  Table->Initialize(-1, -1, true, [logic] { logic->SendEvent("OVER"); });
  AwaitShogiTurn(Game);
  // Both lions step out and back twice. The opening position thus stands for the third time after
  // the eighth move, following the start and the fourth move, which makes the game a draw.
  Play({{10, 6}, {1, 5}, {6, 10}, {5, 1}, {10, 6}, {1, 5}, {6, 10}, {5, 1}});

  EXPECT_EQ(Table->PlayCount(), 2);
  EXPECT_FALSE(Table->IsPlayer1Turn());
  EXPECT_EQ(*logic->Variables().Find<int32_t>("Games"), 1);
  EXPECT_TRUE(*logic->Variables().Find<bool>("Won"));
  EXPECT_EQ(Game.Log().Count("nullのボイステーブルは指定できません"), 1);
  ExpectTableMatchesModel();
  Heard->Take();
  Game.Run(15s);
  // The new voice table has just one entry, so the second game has nothing else to say.
  EXPECT_THAT(Heard->Take(), ElementsAre("VoiceSad01"));
}

TEST_F(ShogiTable, ClipsFreeOnlyTheGroupsTheyNameAndAFallenPieceIsHidden) {
  Start(R"(
- name: Clips
  components:
    - PlayableDirector:
        timeline:
          - DobutsuShogiSetKinematicPieces: {_View: /Shogi/Game, _TargetCategory: [Captured1P, Board], _IsKinematic: false}
          - DobutsuShogiMovePiece: {for: 1, _View: /Shogi/Game, _BoardIndex: 5}
)");
  // Each side takes one piece on cell 4, so that both hands and the board hold pieces when the
  // clip frees some of them.
  Play({{7, 4}, {2, 4}});
  Game.Find<engine::PlayableDirector>("Clips")->Play();
  Game.Step();
  for (const Ref<PieceObject>& object : Table->AllPieceObjects()) {
    const Piece& piece = *object->BindPiece();
    // The clip names the first player's hand and the board, so only the pieces in the other hand
    // may stay kinematic.
    EXPECT_EQ(object->GetRigidbody()->IsKinematic(), piece.PositionIndex() < 0 && !piece.Player1Piece());
  }
  EXPECT_TRUE(Game.Log().Has("インデックス[5]に対応した配置情報が予約されていません"));

  // Set down beside the table, the freed piece has nothing under it. Its owner is hidden, yet the
  // board still finds it on cell 0.
  PieceOn(0)->Owner().SetPosition({1, 0.74f, 0});
  Game.Run(1s);
  EXPECT_FALSE(PieceOn(0)->Owner().IsActive());
  EXPECT_TRUE(PieceOn(1)->Owner().IsActive());
}

TEST_F(ShogiTable, ThePhantomMovesThePiecesWhileLirraWatchesAndComments) {
  Build(R"(
  overrides:
    Game:
      components:
        - CharacterActionController: {_Target: Phantom, _Phantom: /Phantom}
        - SpectatorController: {_UsePartner: true, _LookTargets: [LookPoint: /Shogi/Board], _NeutralDurationMax: 3}
        - DobutsuShogiView: {_SpectatorController: ., _TalkBySpectator: true, _PieceClearer: null}
- {name: Phantom, template: Phantom/Phantom, position: [0, 0, 0.45], rotation: [0, 180, 0]}
)");
  Partner& lirra = *Partner::Instance();
  lirra.SetEventMode(true);
  lirra.Owner().SetPositionAndRotation({1, 0, 0.7f}, engine::Euler(0, 225, 0));
  std::vector<Ref<engine::Object>> glances;
  // The listener writes to a vector of this function, so it has to be taken off before the
  // function returns, as the partner belongs to the fixture and lives longer.
  lirra.IK()->OnLookAtTargetChangedListener = [&glances](Ref<engine::Object> target) {
    glances.push_back(target);
  };
  const auto& hand = Table->Owner().AddComponent<HandWatcher>();
  Game.Find<engine::Animator>("Phantom")->SetTrigger("ShogiIdle");
  Table->Initialize(-1, 0, true, nullptr);

  ASSERT_TRUE(AwaitShogiTurn(Game));
  MakeShogiMove(Game, MoveOf(7, 4));
  const auto grip = Game.Find("Phantom")->FindRecursive("SKLq_R_weapon");
  Await(Game, "a piece in its hand", [grip] { return !grip->Children().empty(); });
  Game.Run(0.3s);
  User(Game).Face(10, 20);
  TakePicture("shogi_phantom");
  while (!Table->IsGameSet()) {
    // The opponent's move may end the game, so the wait accepts either outcome. Without the break
    // below, a move would be asked for in a finished game.
    Await(Game, "a turn or the end", [&] { return Input->IsWaitInput() || Table->IsGameSet(); }, 30s);
    if (!Input->IsWaitInput()) break;
    // Checked only while input is awaited, as the pieces are at rest then.
    ExpectTableMatchesModel();
    MakeShogiMove(Game, BestShogiMove(Game));
  }
  // The scene removes the piece clearer, so this message is the sign that the series has ended.
  Await(
      Game, "the end of the series", [&] { return Game.Log().Has("片付けパートがないので対局終了です"); },
      20s);
  ExpectTableMatchesModel();
  EXPECT_LT(hand.LongestJump, 0.012f);
  EXPECT_THAT(Heard->Lines, testing::IsSupersetOf({"VoiceYes01", "VoiceFear01"}));
  EXPECT_THAT(glances, testing::Contains(Game.Find("Shogi/Board")));
  lirra.IK()->OnLookAtTargetChangedListener = nullptr;
}

TEST(ShogiCommand, WaitsForItsStateAndRunsWhatIsDueFromTheLastToTheFirst) {
  TestGame game;
  auto& animator = *game.Load("- {name: A, components: [Animator: {controller: Shogi/PieceEffects}]}")
                        .Find<engine::Animator>("A");
  std::string order;
  Command command("test", 7);
  // Added out of order on purpose, with the times 1, 3 and 2.
  for (const auto [time, mark] : {std::pair(1.0f, 'a'), {3.0f, 'b'}, {2.0f, 'c'}})
    command.AddAction(time, CallbackAction([&order, mark] { order += mark; }));
  command.AddTransitionBoolParam("Look", true);

  // The hash is not the 7 that the command waits for, so nothing runs, although 9 loops of length
  // 2 would make 18 and everything would be due.
  command.Step(animator, {.ShortNameHash = 8, .NormalizedTime = 9, .Length = 2});
  // The time is the normalized time multiplied by the length: 1.25 * 2 = 2.5. That makes the
  // actions at 1 and 2 due, the later one first, while the one at 3 holds back the transition.
  command.Step(animator, {.ShortNameHash = 7, .NormalizedTime = 1.25f, .Length = 2});
  EXPECT_EQ(order, "ca");
  EXPECT_FALSE(animator.GetBool("Look") || command.IsFinished());
  // 1.5 * 2 is exactly 3, which already counts as due. With no action left, the parameter is set
  // and the command is finished.
  command.Step(animator, {.ShortNameHash = 7, .NormalizedTime = 1.5f, .Length = 2});
  EXPECT_TRUE(animator.GetBool("Look") && command.IsFinished());
}

TEST(ShogiStand, AListOfTheWrongSizeIsReplacedAndAMissingPieceIsReported) {
  TestGame game;
  const auto stand = game.Load("- {name: Stand, components: [CapturedPieces: {_Locators: [., .]}]}")
                         .Find<CapturedPieces>("Stand");
  EXPECT_TRUE(game.Log().Has("持ち駒のロケーターのサイズは7固定です"));
  // Removing a piece that the stand does not hold must give NoSlot and a message, not fail.
  EXPECT_EQ(stand->RemovePieceObject(*Piece::Create(Const::PieceKind::Giraffe, true)).Slot,
            CapturedPieces::NoSlot);
  EXPECT_TRUE(game.Log().Has("指定された駒が持ち駒に見つかりません : Giraffe"));
}

}  // namespace
