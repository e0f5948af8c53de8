/*
 * Ties the keys used in content to the fields of the two tables' rows, and looks up an exit by
 * number. The name found is handed out raw, and AreaManager works out whether it is an area or a
 * group.
 */
#include "game/flow/areas/area_so.h"

namespace game {

void AreaRow::Describe(engine::Fields<AreaRow>& fields) {
  fields.Add("Id", &AreaRow::Id).Required();
  fields.Add("SceneName", &AreaRow::SceneName).Required();
  fields.Add("IsSave", &AreaRow::IsSave);
  fields.Add("ExitDemoType", &AreaRow::ExitDemoType);
  fields.Add("Exit0", &AreaRow::Exit0).Note("an area or an area group; likewise the other exits");
  fields.Add("Exit1", &AreaRow::Exit1);
  fields.Add("Exit2", &AreaRow::Exit2);
  fields.Add("Exit3", &AreaRow::Exit3);
  fields.Add("Exit4", &AreaRow::Exit4);
  fields.OnRead<&AreaRow::NotePlace>();
}

std::string AreaRow::GetNextArea(int32_t exit_no) const {
  // A further exit needs a field, a key, a larger ExitCount and an entry here; an entry left out
  // would be a null pointer. Numbers 0 to 4 pick an exit, while -1 and 5 give an empty name.
  const std::array<const std::string*, ExitCount> exits{&Exit0, &Exit1, &Exit2, &Exit3, &Exit4};
  return exit_no >= 0 && exit_no < ExitCount ? *exits[exit_no] : "";
}

void AreaGroupRow::Describe(engine::Fields<AreaGroupRow>& fields) {
  fields.Add("Id", &AreaGroupRow::Id).Required();
  fields.Add("Condition1", &AreaGroupRow::Condition1);
  fields.Add("Condition2", &AreaGroupRow::Condition2);
  fields.Add("AreaName", &AreaGroupRow::AreaName).Required();
  // The place is kept for AreaManager::CheckNames, whose messages point to the row.
  fields.OnRead<&AreaGroupRow::NotePlace>();
}

}  // namespace game
