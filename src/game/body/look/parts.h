/*
 * Holds a value each for body, head and eyes, so that code can loop over the parts by index or
 * name one directly.
 */
#pragma once

#include "game/frame/prelude.h"

namespace game {

/// One value for each of the parts that look at something.
template <class T>
struct Parts {
  static constexpr size_t Count = 3;

  static void Describe(engine::Fields<Parts>& fields) {
    fields.Add("Body", &Parts::Body);
    fields.Add("Head", &Parts::Head);
    fields.Add("Eyes", &Parts::Eyes);
  }

  // Index 0 is the body and 1 the head; anything else gives the eyes, so loops must stop at Count.
  T& operator[](size_t part) { return part == 0 ? Body : part == 1 ? Head : Eyes; }
  const T& operator[](size_t part) const { return part == 0 ? Body : part == 1 ? Head : Eyes; }

  T Body{}, Head{}, Eyes{};
};

struct PartsFloat : Parts<float> {
  float Average() const { return (Body + Head + Eyes) / 3; }
  template <class Predicate>
  bool Any(Predicate predicate) const {
    return predicate(Body) || predicate(Head) || predicate(Eyes);
  }
};

/// World positions.
using PartsVector3 = Parts<Vector3>;

}  // namespace game
