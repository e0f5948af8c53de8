/*
 * Holds the parameters as doubles whatever their type, at the same indices as their definitions,
 * so a caller can look an index up once and then use it directly.
 */
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/controller/controller_graph.h"

namespace engine {

/// One animator's values of its controller's parameters.
class ParameterValues {
 public:
  explicit ParameterValues(std::span<const ParameterDefinition> definitions);

  std::optional<size_t> Find(ParameterId id) const;
  ParameterType TypeOf(size_t index) const { return Definitions_[index].Type; }
  double& operator[](size_t index) { return Values_[index]; }
  double operator[](size_t index) const { return Values_[index]; }

  bool Meets(const Transition& transition) const;
  bool UsesTrigger(const Transition& transition) const;
  void TakeTriggers(const Transition& transition);

 private:
  bool Meets(const Condition& condition) const;

  // A view, not a copy: the definitions must outlive this object.
  std::span<const ParameterDefinition> Definitions_;
  std::vector<double> Values_;
};

}  // namespace engine
