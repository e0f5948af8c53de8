/*
 * Mixes short synthesised layers into the game's effects and writes them to the shelf it is given.
 * The local recipes return waves of no particular loudness, and the Make functions layer them with
 * the instruments before Shelf scales the result, so gains in here only matter relative to one
 * another. Single sounds within a Make function draw from one shared Dice in order, so adding,
 * removing or moving a draw changes the random sounds after it. Families are independent of that
 * order, as each of their files gets its own Dice.
 */
#include "media/sounds/shelf.h"
#include "media/synth/instruments.h"

namespace media {
namespace {

// The first link sounds at time 0 so that the rattle starts at once; the others fall at random
// times within `seconds`. Gain drops in a straight line from 1 to 0.3: with `seconds` at 0.5, a
// clink at 0.25 is mixed in at 0.65. Late clinks may ring on past `seconds`.
Wave Rattle(Dice& dice, int links, float hertz, float seconds) {
  Wave wave;
  for (int link = 0; link < links; ++link) {
    const float time = link == 0 ? 0 : dice.Range(0, seconds);
    wave.Add(Clink(dice, hertz * dice.Range(0.75f, 1.3f)), time, 1 - 0.7f * time / seconds);
  }
  return wave;
}

// `gap` is the middle of a random spacing, not a fixed one: 0.05 puts the next knock 35 to 65 ms
// later. With a single knock the gap has no effect, and the call just gives a knock of slightly
// random pitch.
Wave Clatter(Dice& dice, int knocks, float hertz, float gap) {
  Wave wave;
  float time = 0;
  for (int knock = 0; knock < knocks; ++knock, time += gap * dice.Range(0.7f, 1.3f)) {
    wave.Add(Knock(dice, hertz * dice.Range(0.85f, 1.15f), 0.06f), time, dice.Range(0.5f, 1));
  }
  return wave;
}

Wave Crackle(Dice& dice) {
  Wave wave;
  for (int spark = 0; spark < 7; ++spark) {
    // Each spark is 25 ms of noise in a band of its own. Starting them all within 0.18 s keeps the
    // crackle to about 0.2 s, and they may overlap.
    wave.Add(Noise(dice, 0.025f).BandPass(dice.Range(2500, 5000), 2).Decay(), dice.Range(0, 0.18f),
             dice.Range(0.3f, 1));
  }
  return wave;
}

/// A heel and a lighter toe, over the scuff of the sole.
Wave Step(Dice& dice, float hertz, float ring, float scuff_hertz, float scuff) {
  // Drawn once for the whole step, so that heel and toe shift together and the toe stays at 1.25
  // times the heel's pitch.
  hertz *= dice.Range(0.9f, 1.1f);
  return Knock(dice, hertz, ring)
      .Add(Knock(dice, hertz * 1.25f, ring * 0.7f), dice.Range(0.045f, 0.065f), 0.4f)
      .Add(Noise(dice, 0.2f).BandPass(scuff_hertz, 0.8f).Decay(), 0, scuff);
}

// The low-pass removes most of the noise's energy; the gain of 12 lifts the rest so that it isn't
// drowned by the layers callers mix in.
Wave Rumble(Dice& dice, float seconds) { return Noise(dice, seconds).LowPass(130).Scale(12); }

Wave Train(Dice& dice) {
  constexpr float Length = 1.6f;
  Wave wave;
  for (int puff = 0; puff < 8; ++puff) {
    const float time = static_cast<float>(puff) * Length / 8;
    // Puffs 0 and 4 are accented and the two bands alternate, so the pattern repeats every four
    // puffs and fits the loop of eight.
    wave.Add(Noise(dice, 0.3f).BandPass(puff % 2 ? 1500 : 1000, 1.2f).Decay(), time, puff % 4 ? 0.9f : 1.5f);
    wave.Add(Knock(dice, 420, 0.05f), time + 0.1f, 0.15f);
  }
  // The last puff starts at 1.4 s and lasts 0.3 s, so 0.1 s of it runs over the end. Wrap mixes
  // that tail into the start, where a plain cut would click.
  return wave.Wrap(Length);
}

}  // namespace

void MakePlayerSounds(const Shelf& shelf) {
  Dice dice("Player");
  // Pitch(88) is about 1319 Hz, so the bell rings at the note on which the sweep ends.
  shelf.Put("PlayerPointerShoot", 0.35f,
            Sweep(520, 1320, 0.3f).Decay().Add(Bell(Pitch(88), 0.7f), 0.06f, 0.3f));
  shelf.Put("PlayerPointerShootUnavailable", 0.3f, Sweep(330, 160, 0.4f).Tremolo(24, 0.7f).Fade(0.01f, 0.3f));
  shelf.Put("PlayerPointerCharge", 0.1f, Sweep(220, 660, 0.9f).Tremolo(14, 0.4f).Fade(0.4f, 0.2f));
  shelf.Put("PlayerPointerReady", 0.2f, MusicBox(Pitch(91), 0.4f));
  shelf.Put("PlayerSwitchAvailable", 0.3f,
            Knock(dice, 900, 0.04f).Add(Sweep(110, 440, 0.5f).Fade(0.2f, 0.25f)));
  shelf.Put("PlayerSwitchAvailable01", 0.25f, Arpeggio(MusicBox, {79, 84, 88}, 0.09f, 0.6f));
  shelf.PutFamily("PlayerSwitchNGShoot", 1, 4, 0.3f, [](Dice& own) { return Clatter(own, 2, 480, 0.07f); });
  shelf.PutFamily("PlayerSwitchSpark", 1, 7, 0.18f, Crackle);
  shelf.PutFamily("PlayerChain", 0, 9, 0.16f, [](Dice& own) { return Rattle(own, 7, 2500, 0.35f); });
  // These two calls share a prefix and must keep their number ranges apart, or the later one would
  // overwrite files of the first. Numbers 1 to 5 are the long form with a bell, 6 to 10 a short
  // rattle alone.
  shelf.PutFamily("PlayerCallLirra", 1, 5, 0.45f, [](Dice& own) {
    return Rattle(own, 16, 2200, 0.5f).Add(Bell(Pitch(84), 0.9f), 0.1f, 0.9f);
  });
  shelf.PutFamily("PlayerCallLirra", 6, 10, 0.4f, [](Dice& own) { return Rattle(own, 6, 2200, 0.18f); });
  // Only the rumble is faded, since Fade comes before the other layers are added; the creak and
  // the knocks keep their own attacks.
  shelf.Put("PlayerWheelChair", 0.3f,
            Rumble(dice, 2.4f)
                .Fade(0.5f, 1)
                .Add(Creak(dice, 700, 0.4f), 0.1f, 0.5f)
                .Add(Clatter(dice, 7, 350, 0.26f), 0.4f, 0.3f));
}

void MakeFootsteps(const Shelf& shelf) {
  Dice dice("Footstep");
  // After the dice come the heel's pitch, its ring in seconds, the scuff's band and the scuff's
  // gain. The surface lies in their balance: metal rings for 0.3 s and stone for 0.05 s, while on
  // carpet and soil the scuff outweighs the heel.
  shelf.Put("Footstep_Default", 0.25f, Step(dice, 190, 0.09f, 1200, 0.4f));
  shelf.PutFamily("Footstep_Wood", 1, 4, 0.28f, [](Dice& own) { return Step(own, 160, 0.15f, 900, 0.3f); });
  shelf.PutFamily("Footstep_Stone", 1, 4, 0.24f, [](Dice& own) { return Step(own, 520, 0.05f, 2800, 0.5f); });
  shelf.PutFamily("Footstep_Metal", 1, 4, 0.24f, [](Dice& own) { return Step(own, 610, 0.3f, 2000, 0.3f); });
  shelf.PutFamily("Footstep_Carpet", 1, 4, 0.14f, [](Dice& own) { return Step(own, 95, 0.08f, 500, 1.5f); });
  shelf.PutFamily("Footstep_Soil", 1, 4, 0.18f, [](Dice& own) { return Step(own, 110, 0.06f, 1900, 2); });
}

void MakeMenuSounds(const Shelf& shelf) {
  Dice dice("Menu");
  shelf.Put("TittleButton", 0.4f, Arpeggio(Bell, {72, 79, 84}, 0.07f, 1.2f));
  shelf.Put("MenuHover", 0.14f, Marimba(Pitch(84), 0.12f));
  // Select and back start on the same note, 79, and part by direction: up to 86 or down to 72.
  shelf.Put("MenuSelect", 0.32f, Arpeggio(Marimba, {79, 86}, 0.06f, 0.3f));
  shelf.Put("MenuBack", 0.3f, Arpeggio(Marimba, {79, 72}, 0.06f, 0.3f));
  shelf.Put("Sketchbook06", 0.3f, Whoosh(dice, 2400, 0.35f).Add(Knock(dice, 240, 0.06f), 0.3f, 0.15f));
}

void MakePropSounds(const Shelf& shelf) {
  Dice dice("Props");
  // The sixth knock comes at most 5 * 0.055 * 1.3 = 0.3575 s in, so the thump and clink at 0.36 s
  // always land after it. Changing the count or gap means moving them too.
  shelf.Put("Lever", 0.5f,
            Clatter(dice, 6, 850, 0.055f)
                .Add(Knock(dice, 130, 0.3f), 0.36f, 2)
                .Add(Clink(dice, 1500), 0.36f, 0.5f));
  // The creak starts at 0.2 s and runs for about a second, so the thud at 1.2 s falls as it dies
  // out.
  shelf.Put("Door", 0.45f,
            Clatter(dice, 2, 700, 0.08f)
                .Add(Creak(dice, 330, 1), 0.2f, 0.7f)
                .Add(Knock(dice, 85, 0.4f), 1.2f, 1.5f));
  shelf.Put("Chime", 0.4f, Arpeggio(Bell, {81, 76}, 0.3f, 1.8f));
  shelf.Put("Success", 0.45f,
            Arpeggio(MusicBox, {72, 76, 79, 84, 88}, 0.1f, 1.4f).Add(Pad(Pitch(60), 1.6f), 0, 0.6f));
  shelf.Put("Failure", 0.45f, Arpeggio(Harp, {64, 63, 60, 53}, 0.24f, 1.3f));
  shelf.Put("LampSwitch", 0.3f, Clatter(dice, 2, 1500, 0.05f));
  shelf.Put("CameraSwitch", 0.22f,
            Noise(dice, 0.18f).BandPass(2200, 0.7f).Fade(0.005f, 0.1f).Add(Knock(dice, 700, 0.04f), 0, 0.6f));
  shelf.Put("BoxPick", 0.25f, Whoosh(dice, 700, 0.2f).Add(Knock(dice, 260, 0.08f), 0, 0.2f));
  shelf.Put("BoxPut", 0.4f, Knock(dice, 120, 0.22f).Add(Knock(dice, 170, 0.12f), 0.07f, 0.5f));
  shelf.Put("MirrorTurn", 0.3f, Clatter(dice, 9, 1200, 0.05f).Add(Clink(dice, 2100), 0.45f));
  // Two seconds hold whole cycles of everything here (440 of 220 Hz, 662 of 331 Hz, 4 of the
  // tremolo), so the end meets the start when looped. The third partial of 220 Hz and the second
  // of 331 Hz, 660 and 662 Hz, also beat twice a second.
  shelf.Put("BeamHum", 0.1f, Hum(220, 2).Add(Hum(331, 2), 0, 0.4f).Tremolo(2, 0.25f));
  shelf.Put("RailSwitch", 0.4f, Clatter(dice, 2, 520, 0.11f).Add(Clink(dice, 1300), 0.11f, 0.6f));
  shelf.Put("TrainRun", 0.3f, Train(dice));
  // A gap of 0 makes each arpeggio a chord. The short blast ends at 0.3 s and the long one follows
  // at 0.32 s.
  shelf.Put("TrainWhistle", 0.3f,
            Arpeggio(Pad, {81, 85, 88}, 0, 0.3f).Add(Arpeggio(Pad, {81, 85, 88}, 0, 0.7f), 0.32f));
  shelf.Put("RopeCreak", 0.25f, Creak(dice, 480, 0.5f));
  shelf.Put("RopeCut", 0.4f,
            Noise(dice, 0.1f).BandPass(3000, 1).Decay().Add(Sweep(260, 110, 0.3f).Decay(), 0.02f, 0.5f));
  shelf.Put("Medal", 0.35f, Bell(Pitch(95), 0.5f).Echo(0.11f, 0.5f));
  shelf.PutFamily("CeilingRumble", 1, 3, 0.6f, [](Dice& own) {
    return Rumble(own, 1.8f).Fade(0.15f, 1.4f).Add(Creak(own, 210, 0.7f), 0.3f, 0.4f);
  });
}

void MakePhantomSounds(const Shelf& shelf) {
  Dice dice("Phantom");
  shelf.Put("PhantomAppear", 0.45f,
            Arpeggio(Pad, {45, 51, 58, 64}, 0.2f, 1.8f).Add(Whoosh(dice, 500, 2.2f), 0, 3));
  shelf.Put("PhantomAttack", 0.5f, Whoosh(dice, 900, 0.5f).Scale(4).Add(Sweep(180, 55, 0.6f).Decay(), 0.3f));
  shelf.Put("PhantomHit", 0.5f,
            Sweep(700, 140, 0.35f).Decay().Add(Bell(Pitch(78), 0.8f), 0, 0.5f).Add(Crackle(dice)));
  shelf.Put("PhantomVanish", 0.4f,
            Arpeggio(MusicBox, {66, 70, 74, 78, 82, 86, 90}, 0.11f, 1).Add(Whoosh(dice, 1800, 1.6f), 0, 2));
  // The second thump ends at 0.44 s, so Wrap cuts nothing here and instead pads with silence to
  // 0.85 s. Looped, that is about 71 beats a minute.
  shelf.Put("Heartbeat", 0.5f,
            Sweep(85, 45, 0.25f).Decay().Add(Sweep(95, 50, 0.2f).Decay(), 0.24f, 0.7f).Wrap(0.85f));
}

void MakeShogiSounds(const Shelf& shelf) {
  shelf.PutFamily("PiecePick", 1, 8, 0.18f,
                  [](Dice& own) { return Clatter(own, 1, 1400, 0).Add(Whoosh(own, 1800, 0.1f)); });
  shelf.PutFamily("PiecePut", 1, 8, 0.42f,
                  [](Dice& own) { return Clatter(own, 1, 880, 0).Add(Knock(own, 290, 0.12f), 0, 0.4f); });
  shelf.PutFamily("PieceTurn", 1, 8, 0.22f, [](Dice& own) { return Clatter(own, 2, 1150, 0.06f); });
  // Numbers 11 to 18 hold a second kind of turn, with three quicker knocks instead of two; 09 and
  // 10 are not written.
  shelf.PutFamily("PieceTurn", 11, 18, 0.22f, [](Dice& own) { return Clatter(own, 3, 1000, 0.045f); });
  shelf.PutFamily("PieceFromBox", 1, 8, 0.3f, [](Dice& own) { return Clatter(own, 6, 1050, 0.04f); });
}

}  // namespace media
