// Remarks on a field for whoever edits content: `fields.Add(...).Mark(MinMaxRangeAttribute(0, 10))`.
// They appear in the type reference; the running game does not read them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/format.h"

namespace game {

/// The field matters only while another field has (or, negated, has not) one of some values.
class ConditionalFieldAttribute {
 public:
  explicit ConditionalFieldAttribute(std::string property_to_check,
                                     std::vector<std::string> compare_values = {})
      : ConditionalFieldAttribute(std::move(property_to_check), false, std::move(compare_values)) {}
  ConditionalFieldAttribute(std::string property_to_check, bool negated,
                            std::vector<std::string> compare_values)
      : PropertyToCheck_(std::move(property_to_check)),
        Not_(negated),
        CompareValues_(std::move(compare_values)) {}

  std::string Remark() const {
    std::string values;
    for (const std::string& value : CompareValues_) values += (values.empty() ? "" : " or ") + value;
    return engine::Format("{0} {1} is {2}", Not_ ? "unless" : "only when", PropertyToCheck_,
                          values.empty() ? "set" : values);
  }

 private:
  std::string PropertyToCheck_;
  bool Not_;
  std::vector<std::string> CompareValues_;
};

/// The sensible limits of a FloatMinMax or IntMinMax.
struct MinMaxRangeAttribute {
  MinMaxRangeAttribute(float min_limit, float max_limit) : MinLimit(min_limit), MaxLimit(max_limit) {}

  std::string Remark() const { return engine::Format("within {0} to {1}", MinLimit, MaxLimit); }

  float MinLimit;
  float MaxLimit;
};

enum class HelpBoxType { None, Info, Warning, Error };

struct HelpBoxAttribute {
  std::string Remark() const {
    return Type == HelpBoxType::None ? Message : engine::Format("{0}: {1}", Type, Message);
  }

  std::string Message;
  HelpBoxType Type = HelpBoxType::None;
  int32_t Order = 0;
};

/// The enum is a set of bits.
struct EnumFlags {
  std::string Remark() const { return "a list of names joins them"; }
};

}  // namespace game
