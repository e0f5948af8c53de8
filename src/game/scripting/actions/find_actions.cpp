/*
 * Looks objects up by name and stores them in state machine variables. One action splits the
 * source's name at its last underscore, shifts the number after it and searches from the source's
 * parent down; the other asks another scene's ObjectContainer for a list of names. Problems are
 * logged as warnings, except that a search for a shifted number may come up empty in silence.
 */
#include "game/scripting/actions/find_actions.h"

#include <optional>

#include "game/frame/pools/object_container.h"
#include "game/frame/scenes/scene_controller.h"

namespace game {
namespace {

constexpr char Separator = '_';

/// Allows white space around the number, and a sign before it.
std::optional<int32_t> ParseSuffix(std::string_view text) {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WhiteSpace);
  if (first == text.npos) return std::nullopt;
  // For " 04 ", first is 1 and the last other character is at 2, so two characters remain: "04".
  text = text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
  // "+4" is parsed as "4", but "+-4" is passed on whole so that it does not turn into "-4".
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return engine::Parse<int32_t>(text);
}

// Compares numbers, not digits, so "Lamp_04" matches the base "Lamp" and 4. A suffix that is no
// number parses to an empty optional, which equals no number.
bool IsNumbered(std::string_view name, std::string_view base, int64_t number) {
  const size_t split = name.rfind(Separator);
  return split != name.npos && name.substr(0, split) == base && ParseSuffix(name.substr(split + 1)) == number;
}

}  // namespace

void FindDifferentSuffixNumberObject::Describe(engine::Fields<FindDifferentSuffixNumberObject>& fields) {
  fields.Add("SourceObject", &FindDifferentSuffixNumberObject::SourceObject_);
  fields.Add("SuffixNumberDifference", &FindDifferentSuffixNumberObject::SuffixNumberDifference_);
  fields.Add("Store", &FindDifferentSuffixNumberObject::Store_);
}

void FindDifferentSuffixNumberObject::Act() {
  const Ref<Object> source = SourceObject_.Value();
  if (!source) {
    return Log::Warning("FindDifferentSuffixNumberObject={0}:検索元のオブジェクトが存在しません。",
                        OwnerName());
  }
  const std::string_view name = source->Name();
  const size_t split = name.rfind(Separator);
  if (split == name.npos) {
    return Log::Warning(
        "FindDifferentSuffixNumberObject={0}:検索元オブジェクトの名前に{1}が存在しません。SourceName={2}",
        OwnerName(), Separator, name);
  }
  const std::optional<int32_t> number = ParseSuffix(name.substr(split + 1));
  if (!number) {
    return Log::Warning(
        "FindDifferentSuffixNumberObject={0}:検索元オブジェクトSuffixが数値ではありません。SuffixNumber={1}",
        OwnerName(), name.substr(split + 1));
  }

  // Added in 64 bits so that the sum cannot wrap. From 2147483647 and a difference of 1 it wants
  // 2147483648, which no parsed suffix can equal, so nothing is found.
  const int64_t wanted = int64_t{*number} + SuffixNumberDifference_.Value();
  Ref<Object> found;
  if (Object* const parent = source->Parent()) {
    parent->Walk([&](Object& object) {
      // The walk goes on after a match, so the test of found keeps the first one. With a
      // difference of 0 the source itself can match.
      if (!found && IsNumbered(object.Name(), name.substr(0, split), wanted)) found = object;
    });
  }
  // A search without a match, or a source without a parent, clears the variable, whereas the early
  // returns above leave it untouched.
  Store_.Set(found);
}

void FindObjectByNameInScene::ObjectNameOrder::Describe(engine::Fields<ObjectNameOrder>& fields) {
  fields.Add("ObjectName", &ObjectNameOrder::ObjectName);
  fields.Add("StoreVariable", &ObjectNameOrder::StoreVariable);
}

void FindObjectByNameInScene::Describe(engine::Fields<FindObjectByNameInScene>& fields) {
  fields.Add("SceneName", &FindObjectByNameInScene::SceneName_);
  fields.Add("Orders", &FindObjectByNameInScene::Orders_);
  fields.Add("IncludeInactive", &FindObjectByNameInScene::IncludeInactive_).Note("has no effect");
}

void FindObjectByNameInScene::Act() {
  const std::string& scene_name = SceneName_.Value();
  const Ref<ObjectContainer> container = SceneController::FindComponent<ObjectContainer>(scene_name);
  if (!container) {
    return Log::Warning(
        "{0}シーンのルートにObjectContainerが見つかりませんでした (SceneObject={1} State={2})", scene_name,
        OwnerName(), StateName());
  }
  for (const ObjectNameOrder& order : Orders_) {
    // Each order stands alone: a missing name is logged and the ones after it are still looked up.
    if (const Ref<Object> found = container->FindByName(order.ObjectName.Value())) {
      order.StoreVariable.Set(found);
    } else {
      Log::Warning("{0}シーンの中に{1}が見つかりませんでした (SceneObject={2} State={3})", scene_name,
                   order.ObjectName.Value(), OwnerName(), StateName());
    }
  }
}

}  // namespace game
