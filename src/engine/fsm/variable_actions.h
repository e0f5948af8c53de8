// The actions that set and compare variables.
#pragma once

#include "engine/fsm/fsm_action.h"

namespace engine::fsm {

// Copies the value of one field into the variable that the other names. Both fields are protected
// so that a derived action can replace Act and still keep the fields and their check.
template <class T>
class SetVariable : public InstantAction {
 public:
  static void Describe(Fields<SetVariable>& fields) {
    fields.Add("variable", &SetVariable::Variable_).Required();
    fields.Add("value", &SetVariable::Value_).Required();
    fields.template OnRead<&SetVariable::Check>();
  }

 protected:
  FsmField<T> Variable_;
  FsmField<T> Value_;

 private:
  // Required() asks only that the field be present, and a literal would satisfy that. A literal
  // has no variable name, which is how it is told apart and refused here as a target.
  void Check(const Node& node, Reader&) {
    if (Variable_.VariableName().empty()) node.Error("'variable' must name one, such as $Count");
  }
  void Act() override { Variable_.Set(Value_.Value()); }
};

class SetBool : public SetVariable<bool> {};
class SetInt : public SetVariable<int32_t> {};
class SetFloat : public SetVariable<float> {};
class SetString : public SetVariable<std::string> {};
class SetObject : public SetVariable<Ref<Object>> {};

class AddInt : public SetVariable<int32_t> {
  // The sum is formed in 64 bits, where two int32_t values cannot overflow, and is then narrowed,
  // which wraps: 2147483647 plus 1 gives -2147483648. A negative value subtracts.
  void Act() override { Variable_.Set(static_cast<int32_t>(int64_t{Variable_.Value()} + Value_.Value())); }
};

/// Sends one of two events by a flag.
class TestBool : public RepeatableAction {
 public:
  static void Describe(Fields<TestBool>& fields) {
    fields.Add("value", &TestBool::Value_).Required();
    fields.Add("then", &TestBool::Then_);
    fields.Add("else", &TestBool::Else_);
    fields.Add("everyFrame", &TestBool::EveryFrame_);
  }

 private:
  void Act() override { Send(Value_.Value() ? Then_ : Else_); }

  FsmBool Value_;
  FsmEvent Then_, Else_;
};

/// Sends the event that tells how one value stands to another.
template <class T>
class Compare : public RepeatableAction {
 public:
  static void Describe(Fields<Compare>& fields) {
    fields.Add("value", &Compare::Value_).Required();
    fields.Add("with", &Compare::With_).Required();
    fields.Add("less", &Compare::Less_);
    fields.Add("equal", &Compare::Equal_);
    fields.Add("greater", &Compare::Greater_);
    fields.Add("everyFrame", &Compare::EveryFrame_);
  }

 private:
  void Act() override {
    // Equality is tested first, and whatever is neither equal nor less counts as greater: 3 with 5
    // sends Less_. Floats must match exactly to be equal. Strings compare character by character,
    // so "10" is less than "9".
    Send(Value_.Value() == With_.Value() ? Equal_ : Value_.Value() < With_.Value() ? Less_ : Greater_);
  }

  FsmField<T> Value_, With_;
  FsmEvent Less_, Equal_, Greater_;
};

class CompareInt : public Compare<int32_t> {};
class CompareFloat : public Compare<float> {};
class CompareString : public Compare<std::string> {};

}  // namespace engine::fsm
