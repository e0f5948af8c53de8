#pragma once

#include <string>
#include <vector>

#include "engine/fsm/fsm_action.h"

namespace game {

/// Works out which ending's credits to show, from the area that led here. Endings count from 1. An area is
/// in a list when the list's text contains its name; if it is in none, the variables are left as they are.
class GetCreditVideoData : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<GetCreditVideoData>& fields);

 private:
  void Act() override;
  void SetData(size_t ending);

  engine::FsmString VideoNameVar_;
  engine::FsmStrings AdditionalVideoNamesVar_;
  engine::FsmString BGMIdVar_;
  std::vector<std::string> ToCreditAreas_;
  std::string VideoNamePrefix_;
  std::string BGMIdPrefix_;
  std::string GetLatestDataArea_;
};

}  // namespace game
