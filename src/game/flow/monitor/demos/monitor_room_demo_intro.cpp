/*
 * Plays a movie whose timeline shows a picture that depends on the language. The picture is looked
 * up among the FSM's variables and handed over under one fixed name through the variable table on
 * the demo's own object. That happens before StartDemo, so it is in place when the timeline
 * starts.
 */
#include "game/flow/monitor/demos/monitor_room_demo_intro.h"

#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {

void MonitorRoomDemoIntro::Describe(engine::Fields<MonitorRoomDemoIntro>& fields) {
  fields.Inherit<VideoDemo>();
  fields.Add("_FSM", &MonitorRoomDemoIntro::FSM_)
      .Required()
      .Note("holds a picture Intro03_<language> for each");
}

void MonitorRoomDemoIntro::Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) {
  const auto* const param = dynamic_cast<const Param*>(param_base);
  if (!param) return End();
  Owner().SetActive(true);
  BindDisplays(monitor_room);
  if (FSM_) HandOverPicture(param->Language);
  StartDemo(*param, monitor_room);
}

void MonitorRoomDemoIntro::HandOverPicture(const std::string& language) {
  using Picture = std::shared_ptr<engine::Asset>;
  engine::FsmVariables& variables = FSM_->Variables();
  // For "fr" it tries Intro03_fr, then Intro03_en. If both are missing, the movie still plays,
  // with no picture handed over.
  const Picture* picture = variables.Find<Picture>("Intro03_" + language);
  if (!picture) picture = variables.Find<Picture>("Intro03_en");
  if (!picture) return Log::Warning("{0}：変数Intro03_enがありません", Name());
  VariablesOn(Owner()).AddVariable(variables.Set("Intro03", *picture));
}

}  // namespace game
