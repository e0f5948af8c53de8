#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/values.h"

namespace engine {

/// A handler of an object or component that content has chosen, with at most one constant argument:
///   {object: ../Lamp, handler: Flicker.Stop}      {object: ../Lamp, handler: SetActive, argument: false}
/// The type before the dot may be left out: the first component that has such a handler is taken.
/// Every object has SetActive and every component SetEnabled.
class Call {
 public:
  /// Does nothing once the target is gone. With no constant, the handler gets `offered` if that is of its
  /// type.
  void operator()(const ValueType* offered_type = nullptr, const void* offered = nullptr) const;

  void Read(const Node& node, Reader& reader);
  void Visit(const ValueType::Visitor& visitor);

 private:
  Ref<Entity> Target_;
  const HandlerInfo* Handler_ = nullptr;
  std::shared_ptr<void> Argument_;
  bool IsConstant_ = false;
};

/// A signal that content can bind to, with one Call or a list of them. Those run before the listeners.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  Event() = default;
  // A copy keeps what content bound, not the listeners.
  Event(const Event& other) : Signal<Args...>(), Calls_(other.Calls_) {}
  Event& operator=(const Event& other) {
    Calls_ = other.Calls_;
    return *this;
  }

  void operator()(Args... args) const {
    for (const Call& call : Calls_) {
      if constexpr (sizeof...(Args) == 1 && (detail::Basic<std::remove_cvref_t<Args>> && ...)) {
        call(&ValueTypeOf<std::remove_cvref_t<Args>>()..., &args...);
      } else {
        call();
      }
    }
    Signal<Args...>::operator()(args...);
  }

  static std::string Spelling() { return "list of Call"; }
  void Read(const Node& node, Reader& reader) {
    reader.Read(Calls_, node.IsMap() ? Node::List({node}) : node);
  }
  void Visit(const ValueType::Visitor& visitor) { visitor(ValueTypeOf<std::vector<Call>>(), &Calls_); }

 private:
  std::vector<Call> Calls_;
};

}  // namespace engine
