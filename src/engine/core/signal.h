#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Something to call, with an identity and a weak owner. Once the owner is gone, calling it does nothing.
///   {this, &Lamp::Toggle}   equal to any other made from the same object and method
///   {this, [..] {..}}       equal to its own copies only
///   [..] {..}               the same, with no owner
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(std::invocable<Function&, Args...> && !std::same_as<Function, Callback>)
  Callback(Function function) : Callback(nullptr, std::move(function)) {}

  template <class Function>
    requires(std::invocable<Function&, Args...> && !std::is_member_pointer_v<Function>)
  Callback(const Entity* owner, Function function)
      : Owner_(owner), Function_(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {
    static_assert(sizeof method <= sizeof Method_);
    std::memcpy(Method_.data(), &method, sizeof method);
  }

  explicit operator bool() const { return Function_ && !Owner_.IsExpired(); }
  bool IsOwnedBy(const Entity* owner) const { return Owner_.Target() == owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = Function_;  // it may replace itself
    (*running)(args...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    return a.Function_ == b.Function_ ||
           (a.Method_ != MethodBits{} && a.Method_ == b.Method_ && a.Owner_ == b.Owner_);
  }

 private:
  using MethodBits = std::array<uintptr_t, 2>;

  AnyRef Owner_;
  MethodBits Method_{};
  std::shared_ptr<std::function<void(Args...)>> Function_;
};

/// Calls a snapshot of its listeners, in order. A listener may change the signal, or destroy it.
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    if (listener) Edit().push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  /// Takes one registration, the latest.
  void Remove(const Listener& listener) {
    List& list = Edit();
    for (size_t i = list.size(); i-- > 0;) {
      if (list[i] == listener) return void(list.erase(list.begin() + static_cast<ptrdiff_t>(i)));
    }
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Listener(owner, method));
  }
  void RemoveAll(const Entity* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { Listeners_.reset(); }

  bool IsEmpty() const { return !Listeners_ || Listeners_->empty(); }

  void operator()(Args... args) const {
    const auto snapshot = Listeners_;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Listener>;

  /// The list, copied first when a call in progress still walks it.
  List& Edit() {
    if (Listeners_.use_count() != 1) Listeners_ = std::make_shared<List>(Listeners_ ? *Listeners_ : List());
    std::erase_if(*Listeners_, [](const Listener& listener) { return !listener; });
    return *Listeners_;
  }

  std::shared_ptr<List> Listeners_;
};

}  // namespace engine
