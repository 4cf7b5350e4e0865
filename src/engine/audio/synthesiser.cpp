/*
 * Renders a recipe into 16-bit samples. Each note is made as a wave of its own, passing through
 * partials, low-pass, high-pass and envelope in that order, and is added to one shared mix at its
 * start time. Echoes are made from the finished mix, and a single gain then levels the whole
 * before it is turned into integers.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "engine/audio/sound_recipe.h"
#include "engine/math/random.h"

namespace vantor {
namespace {

using Wave = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSamplesPerSecond;
/// Pitch and filters move slowly enough to be worked out only this often.
constexpr std::size_t kControlSamples = 16;
/// A decay lasts until the level has fallen by e to this power, about 26 dB.
constexpr float kDecayDepth = 3;
constexpr float kHighestPeak = 0.85f;
constexpr double kLoudnessWindowSeconds = 0.1;

std::size_t SampleAt(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSamplesPerSecond));
}

/// Rounds off a waveform's jump at phase 0, which would otherwise ring at false pitches.
float Softening(float phase, float step) {
  // The correction spans one sample on either side of the jump. With a step of 0.1 it is -1 at
  // phase 0 and -0.25 at phase 0.05, and it nears +1 just before the phase wraps.
  if (phase < step) return -std::pow(1 - phase / step, 2.f);
  if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.f);
  return 0;
}

float Oscillate(Waveform wave, float phase, float step, Random& noise) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(2 * kPi * phase);
    case Waveform::Triangle:
      return 1 - 4 * std::abs(phase - 0.5f);
    case Waveform::Square:
      // A square jumps up at phase 0 and down at phase 0.5, so the second correction is shifted by
      // half a cycle and subtracted. The saw only jumps down, hence its minus sign.
      return (phase < 0.5f ? 1.f : -1.f) + Softening(phase, step) -
             Softening(std::fmod(phase + 0.5f, 1.f), step);
    case Waveform::Saw:
      return 2 * phase - 1 - Softening(phase, step);
    case Waveform::Noise:
      return noise.Range(-1.f, 1.f);
  }
  return 0;
}

float HertzAt(const Voice& voice, int pitch, float seconds, float noteSeconds) {
  const float slideSeconds = voice.slideSeconds > 0 ? voice.slideSeconds : noteSeconds;
  const float slide = voice.slideSemitones * std::min(seconds / slideSeconds, 1.f);
  const float vibrato = voice.vibratoSemitones * std::sin(2 * kPi * voice.vibratoHertz * seconds);
  // Pitch 69 is 440 Hz and 12 semitones double it, so middle C, at 60, comes to about 261.6 Hz.
  return 440 * std::exp2((static_cast<float>(pitch - 69) + slide + vibrato) / 12);
}

void AddPartial(Wave& wave, const Voice& voice, const Voice::Partial& partial, int pitch) {
  // The seed depends on the pitch alone, so a recipe's noise comes out the same each time it is
  // made.
  Random noise(static_cast<std::uint64_t>(pitch));
  const float noteSeconds = static_cast<float>(wave.size()) / kRate;
  float phase = 0;
  float step = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    if (i % kControlSamples == 0) {
      const float hertz = HertzAt(voice, pitch, static_cast<float>(i) / kRate, noteSeconds);
      step = hertz * partial.ratio / kRate;
    }
    // Skips the sample and does not end the partial, as a slide or vibrato may bring the pitch
    // back into range.
    if (step >= 0.5f) continue;  // higher than the samples can carry
    wave[i] += partial.gain * Oscillate(voice.wave, phase, step, noise);
    phase += step;
    if (phase >= 1) phase -= 1;
  }
}

enum class Pass { Low, High };

/// A two-pole state-variable filter, which stays stable however fast it is swept.
void Filter(Wave& wave, Pass pass, Voice::Sweep sweep, float resonance) {
  if (sweep.fromHertz == 0) return;
  // With no resonance this is the square root of 2, which gives a filter without a peak at its
  // cutoff.
  const float damping = std::numbers::sqrt2_v<float> * (1 - resonance);
  float tuning = 0;
  float bandState = 0;
  float lowState = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    if (i % kControlSamples == 0) {
      const float along = static_cast<float>(i) / static_cast<float>(wave.size());
      // Moves by equal ratios, as pitch is heard: a sweep from 200 to 800 Hz is at 400 halfway
      // through.
      const float hertz = sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, along);
      // The tangent grows without bound as its ratio nears 0.5, so the ratio stops at 0.45.
      tuning = std::tan(kPi * std::min(hertz / kRate, 0.45f));
    }
    const float band =
        (bandState + tuning * (wave[i] - lowState)) / (1 + tuning * (tuning + damping));
    const float low = lowState + tuning * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    wave[i] = pass == Pass::Low ? low : wave[i] - damping * band - low;
  }
}

void ApplyEnvelope(Wave& wave, const Voice& voice) {
  const float decayPerSample = std::exp(-kDecayDepth / (voice.decaySeconds * kRate));
  float decay = 1;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float rise = std::min(static_cast<float>(i) / (voice.attackSeconds * kRate), 1.f);
    // The length already includes the release, so the fall counts back from the last sample, where
    // it reaches 0. The rise is 0 at the first sample, so the wave starts and ends in silence.
    const float left = static_cast<float>(wave.size() - 1 - i);
    const float fall = std::min(left / (voice.releaseSeconds * kRate), 1.f);
    // The decay starts only once the attack is complete, so a slow attack still reaches full
    // level.
    if (rise == 1) decay *= decayPerSample;
    wave[i] *= voice.gain * rise * (voice.sustain + (1 - voice.sustain) * decay) * fall * fall;
  }
}

Wave RenderNote(const Voice& voice, int pitch, std::size_t length) {
  Wave wave(length);
  for (const Voice::Partial& partial : voice.partials) AddPartial(wave, voice, partial, pitch);
  Filter(wave, Pass::Low, voice.lowpass, voice.resonance);
  Filter(wave, Pass::High, voice.highpass, voice.resonance);
  ApplyEnvelope(wave, voice);
  return wave;
}

/// What runs past the end comes round to the beginning, which is what makes a loop seamless. A
/// sound that does not loop is long enough for that never to happen.
void MixIn(Wave& mix, const Wave& wave, std::size_t at, float gain = 1) {
  at %= mix.size();
  for (const float sample : wave) {
    mix[at] += sample * gain;
    if (++at == mix.size()) at = 0;
  }
}

void AddVoice(Wave& mix, const Voice& voice) {
  // A tune plays the same few notes hundreds of times.
  std::map<std::pair<int, std::size_t>, Wave> rendered;
  for (const Note& note : voice.notes) {
    const std::size_t length = SampleAt(note.seconds + voice.releaseSeconds);
    // A new key gets an empty wave, which marks it as not yet rendered. The length is part of the
    // key because the slide, the sweeps and the release all depend on it.
    Wave& wave = rendered[{note.pitch, length}];
    if (wave.empty()) wave = RenderNote(voice, note.pitch, length);
    MixIn(mix, wave, SampleAt(note.startSeconds));
  }
}

void AddEchoes(Wave& mix, const SoundRecipe& recipe) {
  if (recipe.echoFeedback == 0) return;
  // Echoes are taken from a copy, or each would also repeat those before it. A feedback of 0.5
  // gives them gains of 0.5, 0.25 and 0.125.
  const Wave dry = mix;
  float gain = 1;
  for (int echo = 1; echo <= SoundRecipe::kEchoCount; ++echo) {
    gain *= recipe.echoFeedback;
    MixIn(mix, dry, SampleAt(recipe.echoSeconds * static_cast<float>(echo)), gain);
  }
}

/// The factor that brings the loudest stretch to the wanted level, short of clipping.
float LevellingGain(const Wave& mix, float decibels) {
  const std::size_t window = SampleAt(kLoudnessWindowSeconds);
  double energy = 0;
  double mostEnergy = 0;
  float peak = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i];
    // Dropping the sample that leaves the window keeps `energy` a running sum over the last 0.1
    // seconds.
    if (i >= window) energy -= mix[i - window] * mix[i - window];
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(mix[i]));
  }
  // Silence has no level or peak to divide by.
  if (mostEnergy == 0) return 0;
  const auto level = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
  // At -20 decibels the wanted level is 0.1. A loudest stretch at 0.05 asks for a gain of 2, but a
  // peak of 0.5 allows only 0.85 / 0.5 = 1.7, so 1.7 is used.
  return std::min(std::pow(10.f, decibels / 20) / level, kHighestPeak / peak);
}

}  // namespace

Samples Synthesise(const SoundRecipe& recipe) {
  // At least one sample, because `MixIn` takes a remainder by the size of the mix.
  Wave mix(std::max<std::size_t>(SampleAt(recipe.seconds), 1));
  for (const Voice& voice : recipe.voices) AddVoice(mix, voice);
  AddEchoes(mix, recipe);

  // Levelling leaves no peak above 0.85, so the scaled samples fit in 16 bits.
  const float gain =
      LevellingGain(mix, recipe.loudnessDecibels) * std::numeric_limits<std::int16_t>::max();
  Samples samples(mix.size());
  std::ranges::transform(mix, samples.begin(),
                         [gain](float sample) { return static_cast<std::int16_t>(sample * gain); });
  return samples;
}

}  // namespace vantor
