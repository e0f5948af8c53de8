/*
 * Turns a wish to move, such as an exit number, an area name, a game over or a continue, into a
 * call of GameManager::ChangeArea. Leaving by an exit first records the clear in the save slot and
 * then picks the interlude, which reads the count just recorded. A game over saves and notes the
 * restart area before it changes scene. Without a game manager no change is requested.
 */
#include "game/flow/areas/game_utils.h"

#include "game/flow/areas/game_manager.h"
#include "game/flow/monitor/demos/monitor_room_demo_area_change.h"
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/view/screen_fade.h"

namespace game::GameUtils {
namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

/// What the player sees between two areas.
struct Interlude {
  Color FadeColor;
  std::shared_ptr<MonitorRoomDemoParam> Demo = nullptr;
};

// The clear count rises only for areas with IsSave, while a true end is noted with or without it;
// either one is enough to write the save.
void RecordClear(const AreaSO::Data& area, UserData& slot) {
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  if (area.IsTrueEnd()) {
    saves->GetSystemData().RecentlyClearedTE = area.Id;
    slot.RecentlyClearedTE = area.Id;
    // Finds the prefix anywhere in the id, not just at its start.
    if (area.Id.find(UserData::TE03Prefix) != std::string::npos) slot.RecentlyClearedTE03 = area.Id;
  }
  if (area.IsSave) slot.IncClearCount(area.Id);
  if (area.IsSave || area.IsTrueEnd()) saves->SaveUserData();
}

/// The movie's number counts the cleared areas of that kind, the one being left among them.
std::shared_ptr<MonitorRoomDemoParam> MovieFor(AreaSO::DemoType type, const AreaManager& areas) {
  using Movie = MonitorRoomDemoPlayVideo::Param;
  // A count of 2 gives trueend2 for TrueEndLoop and loopmovie2 otherwise.
  const int32_t number = areas.CalcExitDemoAreaCount(type);
  const std::vector<std::string> no_others;
  if (type == AreaSO::DemoType::TrueEndLoop) {
    return std::make_shared<Movie>(engine::Format("trueend{0}", number), no_others, std::nullopt, true);
  }
  const engine::FsmVariable music{"LoopBGMID", std::string("LoopBGM")};
  return std::make_shared<Movie>(engine::Format("loopmovie{0}", number), no_others, music, true);
}

Interlude ChooseInterlude(const GameManager& game, const AreaSO::Data& area, int32_t exit_no,
                          Color fade_color) {
  if (area.ExitDemoType == AreaSO::DemoType::Default) {
    return {Color::Black, std::make_shared<MonitorRoomDemoAreaChange::Param>(game.CurrentRoom(), exit_no)};
  }
  const UserData* const slot = SaveDataManager::CurrentUserData();
  // RecordClear has already counted the clear being made, so the first one reads as 1, not 0. With
  // no slot or any other count, the given colour is used and no movie plays.
  const bool is_first_clear = slot && slot->GetClearCount(area.Id) == 1;
  if (area.ExitDemoType == AreaSO::DemoType::None || !is_first_clear) return {fade_color};
  return {Color::White, MovieFor(area.ExitDemoType, *game.GetAreaManager())};
}

}  // namespace

void ChangeAreaByExit(int32_t exit_no, Color fade_color) {
  if (exit_no < 0) return Log::Error("出口番号が指定されていません(ExitNo={0})", exit_no);
  const Ref<GameManager> game = GameManager::Instance();
  const auto next =
      game ? game->GetAreaManager()->GetNextAreaInfo(game->CurrentAreaName(), exit_no) : std::nullopt;
  if (!next) return;

  // The dereference counts on a next area being found only from a current area that is itself in
  // the table.
  const AreaSO::Data& area = *game->CurrentArea();
  if (UserData* const slot = SaveDataManager::CurrentUserData()) RecordClear(area, *slot);
  Interlude interlude = ChooseInterlude(*game, area, exit_no, fade_color);
  game->ChangeArea(next->AreaName, next->SceneName, interlude.FadeColor, std::move(interlude.Demo), true, "");
}

void ChangeAreaByAreaName(const std::string& area_name, Color fade_color, bool is_update_prev_area) {
  if (area_name.empty()) return Log::Warning("移動先のエリア名が指定されていません");
  const Ref<GameManager> game = GameManager::Instance();
  if (const AreaSO::Data* const area = game ? game->GetAreaManager()->GetAreaData(area_name) : nullptr) {
    game->ChangeArea(area->Id, area->SceneName, fade_color, nullptr, is_update_prev_area, "");
  }
}

void ChangeAreaBySceneName(const std::string& scene_name, Color fade_color) {
  if (scene_name.empty()) return Log::Warning("移動先のシーン名が指定されていません");
  if (const Ref<GameManager> game = GameManager::Instance()) {
    game->ChangeArea("", scene_name, fade_color, nullptr, true, "");
  }
}

void GameOver() {
  UserData* const slot = SaveDataManager::CurrentUserData();
  if (!slot) {
    Log::Warning("Release版＆シーン直接起動の場合、ゲームオーバーは起動しません");
    // There is no slot to count in, so the screen fades to grey and no scene change is requested.
    return ScreenFade::PlayMain(Grey, 0);
  }
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return;
  slot->IncGameOverCount(game->CurrentAreaName());
  SaveDataManager::Instance()->SaveUserData();
  // Has to come before the change, since a scene that is no area leaves the current area name
  // empty.
  game->SetRestartAreaName(game->CurrentAreaName());
  ChangeAreaBySceneName(std::string(GameManager::GameOverSceneName), Color::Black);
}

void Continue() {
  const UserData* const slot = SaveDataManager::CurrentUserData();
  const Ref<GameManager> game = GameManager::Instance();
  if (!game || !slot || !slot->CurrentAreaInfo) return;
  const AreaSO::Data* const area =
      game->GetAreaManager()->GetAreaData(slot->CurrentAreaInfo->AreaName.value_or(""));
  if (!area) return;
  const std::string previous = slot->PreviousAreaInfo ? slot->PreviousAreaInfo->AreaName.value_or("") : "";
  // Passes false so that going back to the saved position does not turn it into the previous one,
  // and names the slot's previous area in place of the scene being left.
  game->ChangeArea(area->Id, area->SceneName, Color::Black, nullptr, false, previous);
}

std::string RestartAreaName() {
  const Ref<GameManager> game = GameManager::Instance();
  return game ? game->RestartAreaName() : "";
}

}  // namespace game::GameUtils
