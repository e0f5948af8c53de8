/*
 * Builds the easing curves from a few shapes and three ways of running them. Each public Ease
 * function hands its shape to In, Out or InOut, which turn the value into a fraction and
 * interpolate without clamping, so that Back and Elastic can pass the ends. Linear, Clerp, Spring
 * and Punch have formulas of their own. A new family needs only a shape that reaches 1 at 1 and
 * its three wrappers.
 */
#include "game/frame/util/easing.h"

#include "engine/core/math.h"

namespace game::Easing {
namespace {

using engine::LerpUnclamped;
using engine::Pi;

// Each family is one shape that eases in, from 0 to 1. Its other two curves are that shape turned about.
using Shape = float (*)(float);

float In(Shape shape, float start, float end, float v) { return LerpUnclamped(start, end, shape(v)); }
// Runs the shape backwards and upside down: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape shape, float start, float end, float v) {
  return LerpUnclamped(start, end, 1 - shape(1 - v));
}
// Each half plays the whole shape at double speed and half height. The halves join at 0.5 because
// the shape is 1 at 1; Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Shape shape, float start, float end, float v) {
  return LerpUnclamped(start, end, v < 0.5f ? shape(2 * v) / 2 : 1 - shape(2 - 2 * v) / 2);
}

constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float Quad(float v) { return v * v; }
float Cubic(float v) { return v * v * v; }
float Quart(float v) { return v * v * v * v; }
float Quint(float v) { return v * v * v * v * v; }
float Sine(float v) { return 1 - std::cos(v * Pi / 2); }
// Exactly 1 at 1, but 2^-10, about 0.001, at 0.
float Expo(float v) { return std::exp2(10 * (v - 1)); }
// Needs v within -1..1; beyond that the root is of a negative number and the result is NaN.
float Circ(float v) { return 1 - std::sqrt(1 - v * v); }
// Negative until v reaches overshoot / (overshoot + 1), then climbs to 1. With 1.70158 it dips to
// about -0.1 near v = 0.42.
float BackBy(float overshoot, float v) { return v * v * ((overshoot + 1) * v - overshoot); }
float Back(float v) { return BackBy(Overshoot, v); }
// InOut halves the height, so the overshoot is widened to make up for it: this dips to about -0.2,
// which halves to the same -0.1 as Back.
float WideBack(float v) { return BackBy(Overshoot * 1.525f, v); }
// The quarter-period shift puts a crest at v = 1. The ends are returned as they are, since the
// wave has not quite died out at 0.
float Elastic(float v) {
  return v == 0 || v == 1 ? v : -Expo(v) * std::sin((v - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
}

// Four parabolas in `fall`, the time left. 7.5625 is 2.75 squared, so neighbouring arcs meet at 0:
// at fall = 1 / 2.75 the first gives 1 - 1, and the second 1 - (0.25 + 0.75).
float Bounce(float v) {
  const float fall = 1 - v;
  const auto arc = [fall](float middle, float base) {
    return 1 - (7.5625f * Quad(fall - middle / 2.75f) + base);
  };
  if (fall < 1 / 2.75f) return arc(0, 0);
  if (fall < 2 / 2.75f) return arc(1.5f, 0.75f);
  return fall < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Linear(float start, float end, float value) { return engine::Lerp(start, end, value); }

// From 350 to 10 the change of -340 becomes 20, so halfway is 360. Only one full turn is
// corrected, so the angles should differ by no more than 540.
float Clerp(float start, float end, float value) {
  const float change = end - start;
  return start + (change < -180 ? change + 360 : change > 180 ? change - 360 : change) * value;
}

// The swing is 0 at both ends and the last factor is 1 at v = 1, so the curve still lands on
// `end`, though it passes it on the way. Without the clamp, a value above 1 would give `pow` a
// negative base and so NaN.
float Spring(float start, float end, float value) {
  const float v = engine::Clamp01(value);
  const float swing = std::sin(Pi * v * (0.2f + 2.5f * Cubic(v))) * std::pow(1 - v, 2.2f);
  return LerpUnclamped(start, end, (swing + v) * (1 + 1.2f * (1 - v)));
}

// The height halves with every 0.1 of value, and a swing lasts 0.3: at 0.075 the sine is 1 and the
// result about 0.59 of the amplitude. The test for 1 removes the small remainder there.
float Punch(float amplitude, float value) {
  if (value == 0 || value == 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * Pi / ElasticPeriod);
}

float EaseInQuad(float start, float end, float value) { return In(Quad, start, end, value); }
float EaseOutQuad(float start, float end, float value) { return Out(Quad, start, end, value); }
float EaseInOutQuad(float start, float end, float value) { return InOut(Quad, start, end, value); }
float EaseInCubic(float start, float end, float value) { return In(Cubic, start, end, value); }
float EaseOutCubic(float start, float end, float value) { return Out(Cubic, start, end, value); }
float EaseInOutCubic(float start, float end, float value) { return InOut(Cubic, start, end, value); }
float EaseInQuart(float start, float end, float value) { return In(Quart, start, end, value); }
float EaseOutQuart(float start, float end, float value) { return Out(Quart, start, end, value); }
float EaseInOutQuart(float start, float end, float value) { return InOut(Quart, start, end, value); }
float EaseInQuint(float start, float end, float value) { return In(Quint, start, end, value); }
float EaseOutQuint(float start, float end, float value) { return Out(Quint, start, end, value); }
float EaseInOutQuint(float start, float end, float value) { return InOut(Quint, start, end, value); }
float EaseInSine(float start, float end, float value) { return In(Sine, start, end, value); }
float EaseOutSine(float start, float end, float value) { return Out(Sine, start, end, value); }
float EaseInOutSine(float start, float end, float value) { return InOut(Sine, start, end, value); }
float EaseInExpo(float start, float end, float value) { return In(Expo, start, end, value); }
float EaseOutExpo(float start, float end, float value) { return Out(Expo, start, end, value); }
float EaseInOutExpo(float start, float end, float value) { return InOut(Expo, start, end, value); }
float EaseInCirc(float start, float end, float value) { return In(Circ, start, end, value); }
float EaseOutCirc(float start, float end, float value) { return Out(Circ, start, end, value); }
float EaseInOutCirc(float start, float end, float value) { return InOut(Circ, start, end, value); }
float EaseInBounce(float start, float end, float value) { return In(Bounce, start, end, value); }
float EaseOutBounce(float start, float end, float value) { return Out(Bounce, start, end, value); }
float EaseInOutBounce(float start, float end, float value) { return InOut(Bounce, start, end, value); }
float EaseInBack(float start, float end, float value) { return In(Back, start, end, value); }
float EaseOutBack(float start, float end, float value) { return Out(Back, start, end, value); }
float EaseInOutBack(float start, float end, float value) { return InOut(WideBack, start, end, value); }
float EaseInElastic(float start, float end, float value) { return In(Elastic, start, end, value); }
float EaseOutElastic(float start, float end, float value) { return Out(Elastic, start, end, value); }
// Each half plays the full wave, so the swings are half as high and twice as quick as in the other
// two.
float EaseInOutElastic(float start, float end, float value) { return InOut(Elastic, start, end, value); }

}  // namespace game::Easing
