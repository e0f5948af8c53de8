/*
 * Hands the registry the machine component, the asset for a machine in its own file, and the
 * action types that states can list.
 */
#include "engine/fsm/register.h"

#include "engine/fsm/level_fsm.h"
#include "engine/fsm/state_machine.h"
#include "engine/fsm/stock_actions.h"
#include "engine/fsm/variable_actions.h"

namespace engine::fsm {

void Register(Registry& registry) {
  registry.Add<LevelFsm, StateMachine>();
  registry.Add<Wait, SendEvent, ActivateObject, CallHandler, RotateObject>();
  registry.Add<SetBool, SetInt, SetFloat, SetString, SetObject, AddInt>();
  registry.Add<TestBool, CompareInt, CompareFloat, CompareString>();
}

}  // namespace engine::fsm
