/*
 * Queues achievement requests as closures and carries them out at the start of a frame, against
 * the key/value store. Names are checked at the call, so a bad one throws to the caller and not
 * inside the frame.
 */
#include "engine/storage/achievements.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/storage/key_value_store.h"

namespace engine {
namespace {

constexpr int32_t ReadFailure = 1;
constexpr int32_t WriteFailure = 2;

std::string KeyOf(const std::string& name) { return "Achievement." + name; }

void CheckName(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("An achievement needs a name");
}

}  // namespace

void Achievements::GetProgress(std::vector<std::string> names, Callback<const Answer&> on_answer) {
  std::ranges::for_each(names, CheckName);
  Requests_.emplace_back([names = std::move(names), on_answer = std::move(on_answer)] {
    const auto& store = Global<KeyValueStore>();
    Answer answer;
    if (!store.IsReadable()) answer.Error = {ReadFailure, "The store cannot be read"};
    for (const std::string& name : names) {
      // The key's presence alone counts, not its value. A name without one gets no entry, so no
      // entry ever says false.
      if (store.HasKey(KeyOf(name))) answer.Entries.push_back({name, true});
    }
    on_answer(answer);
  });
}

void Achievements::Unlock(std::string name, Callback<const Answer&> on_answer) {
  CheckName(name);
  Requests_.emplace_back([name = std::move(name), on_answer = std::move(on_answer)] {
    auto& store = Global<KeyValueStore>();
    store.SetString(KeyOf(name), "Unlocked");
    Answer answer;
    if (!store.Flush()) answer.Error = {WriteFailure, "The store cannot be written"};
    on_answer(answer);
  });
}

void Achievements::OnFrameStart() {
  // The queue is emptied before it runs, so a request made from an answer waits for the next frame
  // and cannot disturb this loop. One that throws does not stop the others.
  for (const auto& request : std::exchange(Requests_, {})) Guarded(this, request);
}

}  // namespace engine
