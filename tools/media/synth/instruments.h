#pragma once

#include <initializer_list>

#include "media/synth/wave.h"

namespace media {

/// The frequency of a MIDI note: 60 is middle C.
float Pitch(int note);

/// A sine whose frequency slides evenly in pitch.
Wave Sweep(float from_hertz, float to_hertz, float seconds);
Wave Noise(Dice& dice, float seconds);

/// A pitched sound of a frequency and a length.
using Instrument = Wave (*)(float hertz, float seconds);

Wave MusicBox(float hertz, float seconds);
Wave Bell(float hertz, float seconds);
Wave Harp(float hertz, float seconds);
Wave Marimba(float hertz, float seconds);
/// Swells and fades; two slightly detuned layers keep it moving.
Wave Pad(float hertz, float seconds);
/// Holds its level from start to end.
Wave Hum(float hertz, float seconds);

/// Notes struck `gap` seconds apart, each ringing for `seconds`.
Wave Arpeggio(Instrument instrument, std::initializer_list<int> notes, float gap, float seconds);
/// A knock on wood.
Wave Knock(Dice& dice, float hertz, float seconds);
/// Small pieces of metal touching.
Wave Clink(Dice& dice, float hertz);
/// Air in motion, swelling and fading.
Wave Whoosh(Dice& dice, float hertz, float seconds);
/// Wood or rope under strain: a run of tiny knocks.
Wave Creak(Dice& dice, float hertz, float seconds);

}  // namespace media
