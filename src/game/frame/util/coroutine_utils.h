#pragma once

#include <functional>

#include "game/frame/prelude.h"

/// Calls back later. The wait ends with its owner, and the callback is then never called.
namespace game::CoroutineUtils {

inline engine::Sequence DoWaitForNextFrame(std::function<void()> callback) {
  co_await engine::NextFrame();
  if (callback) callback();
}

/// Game time: a pause holds it.
inline engine::Sequence DoWaitForSeconds(float seconds, std::function<void()> callback) {
  co_await engine::Seconds(seconds);
  if (callback) callback();
}

inline engine::SequenceHandle WaitForNextFrame(engine::Component& owner, std::function<void()> callback) {
  return owner.Run(DoWaitForNextFrame(std::move(callback)));
}

inline engine::SequenceHandle WaitForSeconds(engine::Component& owner, float seconds,
                                             std::function<void()> callback) {
  return owner.Run(DoWaitForSeconds(seconds, std::move(callback)));
}

}  // namespace game::CoroutineUtils
