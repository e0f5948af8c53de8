/*
 * Turns the area the player came from into an ending number and fills three state machine
 * variables from it: the main video's name, the additional videos' names and the music's id. Act
 * finds the number, by way of the save data for areas that stand for the true end cleared last,
 * and SetData writes the variables. When no ending is found, it only logs a warning.
 */
#include "game/flow/monitor/scripting/get_credit_video_data.h"

#include "engine/fsm/level_fsm.h"
#include "game/flow/areas/game_manager.h"
#include "game/frame/save/save_data_manager.h"

namespace game {
namespace {

// A plain substring search: an empty name is found in any text.
bool Lists(std::string_view areas, std::string_view area) { return areas.find(area) != areas.npos; }

std::string LatestTrueEnd() {
  if (!SaveDataManager::IsExists()) return "";
  return SaveDataManager::Instance()->GetSystemData().RecentlyClearedTE.value_or("");
}

}  // namespace

void GetCreditVideoData::Describe(engine::Fields<GetCreditVideoData>& fields) {
  fields.Add("VideoNameVar", &GetCreditVideoData::VideoNameVar_);
  fields.Add("AdditionalVideoNamesVar", &GetCreditVideoData::AdditionalVideoNamesVar_)
      .Note("filled from the variable of its name and the ending's number");
  fields.Add("BGMIdVar", &GetCreditVideoData::BGMIdVar_);
  fields.Add("ToCreditAreas", &GetCreditVideoData::ToCreditAreas_)
      .Note("for each ending, its areas as a text");
  fields.Add("VideoNamePrefix", &GetCreditVideoData::VideoNamePrefix_);
  fields.Add("BGMIdPrefix", &GetCreditVideoData::BGMIdPrefix_);
  fields.Add("GetLatestDataArea", &GetCreditVideoData::GetLatestDataArea_)
      .Note("the areas that stand for the true end cleared last");
}

void GetCreditVideoData::Act() {
  std::string area = GameManager::IsExists() ? GameManager::Instance()->PreviousAreaName() : "";
  // The true end's name takes the area's place and goes through the same lists below. Without a
  // GameManager the name is empty, so that case comes this way too.
  if (Lists(GetLatestDataArea_, area)) {
    area = LatestTrueEnd();
    if (area.empty()) {
      return Log::Warning("GetCreditVideoData：一度もTrueEndをクリアしていません。State={0},SceneObject={1}",
                          StateName(), OwnerName());
    }
  }
  for (size_t i = 0; i < ToCreditAreas_.size(); ++i) {
    // The first list with a match wins; index 0 is ending 1.
    if (Lists(ToCreditAreas_[i], area)) return SetData(i + 1);
  }
  Log::Warning(
      "GetCreditVideoData：{0}はクレジットに遷移するエリアに設定されていません。State={1},SceneObject={2}",
      area, StateName(), OwnerName());
}

void GetCreditVideoData::SetData(size_t ending) {
  using Names = std::vector<std::string>;
  const std::string number = std::to_string(ending);
  VideoNameVar_.Set(VideoNamePrefix_ + number);

  // The source is named like the target plus the number: for a target "Videos" and ending 2 it is
  // "Videos2".
  const std::string source_name = AdditionalVideoNamesVar_.VariableName() + number;
  const engine::FsmVariable* const source = Fsm().Variables().Find(source_name);
  const Names* const names = source ? source->As<Names>() : nullptr;
  Log::Info("{0} = {1}", source_name, names ? source->Text() : "");
  // A missing source, or one of another type, empties the target, so no names from an earlier run
  // stay behind.
  AdditionalVideoNamesVar_.Set(names ? *names : Names());

  BGMIdVar_.Set(BGMIdPrefix_ + number);
}

}  // namespace game
