#pragma once

#include <vector>

namespace vantor {

class Document;

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Note {
  double startSeconds = 0;
  /// How long it is held before its release.
  double seconds = 0;
  /// In semitones, with middle C at 60.
  int pitch = 60;
};

/// One instrument and what it plays.
struct Voice {
  struct Partial {
    float ratio = 1;
    float gain = 1;
  };
  /// A filter's frequency at the start and the end of each note; zero for no filter.
  struct Sweep {
    float fromHertz = 0;
    float toHertz = 0;
  };

  std::vector<Note> notes;
  /// Where its last step ends, even if that is a rest.
  double endSeconds = 0;

  Waveform wave = Waveform::Sine;
  /// The note itself comes first.
  std::vector<Partial> partials;
  float gain = 1;
  float attackSeconds = 0.004f;
  float decaySeconds = 0.1f;
  float sustain = 0;
  float releaseSeconds = 0.05f;
  float slideSemitones = 0;
  /// Zero spreads the slide over the whole note.
  float slideSeconds = 0;
  float vibratoHertz = 0;
  float vibratoSemitones = 0;
  Sweep lowpass;
  Sweep highpass;
  float resonance = 0;
};

/// How to make one sound, as a file of `assets/sounds` tells it.
struct SoundRecipe {
  static constexpr int kEchoCount = 3;

  static SoundRecipe Read(const Document& file);

  std::vector<Voice> voices;
  /// Its whole length, tails included unless it loops.
  double seconds = 0;
  bool loop = false;
  float loudnessDecibels = -18;
  float echoSeconds = 0;
  float echoFeedback = 0;
};

}  // namespace vantor
