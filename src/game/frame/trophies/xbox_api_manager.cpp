/*
 * Refuses every request with a message. GetAchievement and UpdateAchievement call back before they
 * return, while SignIn answers through the workers and holds a shared flag until then.
 */
#include "game/frame/trophies/xbox_api_manager.h"

#include <utility>

#include "engine/scene/world.h"

namespace game::XboxApiManager {
namespace {

struct Session {
  bool IsSigningIn = false;
};

}  // namespace

void SignIn(ResultCallback callback) {
  // Tests and sets the flag in one step; a second caller's callback is dropped.
  if (std::exchange(engine::Global<Session>().IsSigningIn, true)) return;
  engine::World::Current().GetWorkers().Submit([] {},
                                               [callback = std::move(callback)] {
                                                 // Cleared before the callback, so that the callback
                                                 // may itself call SignIn.
                                                 engine::Global<Session>().IsSigningIn = false;
                                                 callback(false, "[SignInAsync] WINMD not supported");
                                               });
}

void GetAchievement(const std::string& /*achievement_id*/, const ResultCallback& callback) {
  callback(false, "[GetAchievement] WINMD not supported");
}

void UpdateAchievement(const std::string& /*achievement_id*/, uint32_t /*percent_complete*/,
                       const ResultCallback& callback) {
  callback(false, "[UpdateAchievement] WINMD not supported");
}

}  // namespace game::XboxApiManager
