#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/values.h"

namespace engine {

/// What an enum variable holds. The field that reads it knows which enum the name belongs to.
struct FsmEnumerator {
  std::string Name;
};

/// In the order of FsmValue's alternatives.
enum class FsmType { Bool, Int, Float, String, Vector, Color, Object, Asset, Enum, Strings };
using FsmValue = std::variant<bool, int32_t, float, std::string, Vector3, Color, Ref<Object>,
                              std::shared_ptr<Asset>, FsmEnumerator, std::vector<std::string>>;

/// As content spells it: "bool", "object".
std::string_view Spell(FsmType type);

/// A named, typed value of a state machine. A copy of one is a snapshot.
struct FsmVariable {
  std::string Name;
  FsmValue Value;

  FsmType Type() const { return static_cast<FsmType>(Value.index()); }
  /// Null when it is of another type.
  template <class T>
  T* As() {
    return std::get_if<T>(&Value);
  }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&Value);
  }
  /// The value in words, for messages.
  std::string Text() const;
};

/// Variables in the order of their declaration. None is ever removed, so pointers to them stay good.
class FsmVariables {
 public:
  /// Null when there is none.
  FsmVariable* Find(std::string_view name);
  /// The value of the variable of that name and type; null when there is none.
  template <class T>
  T* Find(std::string_view name) {
    FsmVariable* const variable = Find(name);
    return variable ? variable->As<T>() : nullptr;
  }
  /// Writes the variable, which is added if it is missing.
  FsmVariable& Set(std::string_view name, FsmValue value);

  auto begin() { return All_.begin(); }
  auto end() { return All_.end(); }

 private:
  std::deque<FsmVariable> All_;
};

/// The variables that all machines of the current world share.
FsmVariables& GlobalFsmVariables();

/// A machine's `variables` in content: a map of "[global] type Name" to a value.
struct FsmDeclarations {
  FsmVariables Local;
  FsmVariables Global;  ///< With the values that they get if the world does not have them yet.

  /// A name that is declared already gets the new value.
  void Read(const Node& node, Reader& reader);
  void Visit(const ValueType::Visitor& visitor);
  static std::string Spelling() { return "map of \"[global] type Name\" to value"; }
};

}  // namespace engine
