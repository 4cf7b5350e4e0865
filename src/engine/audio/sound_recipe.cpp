/*
 * Turns a sound document into voices with timed notes and a total length. The score of a voice is
 * read first, each step moving the voice's end time along and so placing the next note, and its
 * tone settings follow. The length is worked out last, as it depends on the notes, the releases,
 * the echo and whether the sound loops.
 */
#include "engine/audio/sound_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/document.h"

namespace vantor {
namespace {

constexpr std::array<std::string_view, 5> kWaveNames{"sine", "triangle", "square", "saw", "noise"};
constexpr int kDeepestPattern = 8;

/// The pitch of "C4", "F#5" or "Bb3".
std::optional<int> PitchNamed(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9') return {};
  // A letter's place in this string is its semitones above C, with spaces for the black keys: E is
  // at 4 and B at 11. Words are split at whitespace, so a space is never looked up.
  const std::size_t letter = std::string_view("C D EF G A B").find(name.front());
  if (letter == std::string_view::npos) return {};
  // C4 gives (4 + 1) * 12 + 0 = 60, and Bb3 gives 48 + 11 - 1 = 58.
  const int natural = (name.back() - '0' + 1) * 12 + static_cast<int>(letter);
  if (name.size() == 2) return natural;
  if (name[1] == '#') return natural + 1;
  if (name[1] == 'b') return natural - 1;
  return {};
}

/// Turns the words of a score into the notes of a voice.
class ScoreReader {
 public:
  ScoreReader(const Document& file, const Document& row, Voice& voice)
      : file(file),
        voice(voice),
        stepSeconds(row.Or("step", file.Or("step", 0.1))),
        transpose(row.Or("transpose", 0)) {
    row.Require(stepSeconds > 0, "the step must be above 0");
    voice.endSeconds = row.Or("start", 0.0);
  }

  void Read(const Document& score, int depth = 0) {
    // Entering a pattern adds to the depth, but a nested list does not. A pattern that names
    // itself is therefore stopped at depth 8 instead of recursing without end, and patterns may
    // nest seven deep.
    score.Require(depth < kDeepestPattern, "a pattern contains itself");
    if (score.IsList()) {
      for (const Document& line : score.Items()) Read(line, depth);
      return;
    }
    std::istringstream words(score.Text());
    for (std::string word; words >> word;) {
      // Patterns are looked up before notes, so a pattern called "C4" hides the note of that name.
      if (file.Has("patterns") && file["patterns"].Has(word)) {
        Read(file["patterns"][word], depth + 1);
      } else if (word != "|") {
        ReadStep(score, word);
      }
    }
  }

 private:
  void ReadStep(const Document& score, const std::string& word) {
    if (word == "-") {
      // A hold lengthens the whole chord before it: with a step of 0.1, "C4+E4 - -" gives two
      // notes of 0.3 seconds. After a rest `firstHeld` is already the end of the list, so a hold
      // there only passes time.
      for (std::size_t i = firstHeld; i < voice.notes.size(); ++i) {
        voice.notes[i].seconds += stepSeconds;
      }
    } else {
      firstHeld = voice.notes.size();
      if (word != ".") ReadChord(score, word);
    }
    voice.endSeconds += stepSeconds;
  }

  void ReadChord(const Document& score, const std::string& chord) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
      const std::optional<int> pitch = PitchNamed(name);
      if (!pitch) score.Fail(fmt::format("\"{}\" is neither a note nor a pattern", name));
      voice.notes.push_back({voice.endSeconds, stepSeconds, *pitch + transpose});
    }
  }

  const Document& file;
  Voice& voice;
  double stepSeconds;
  int transpose;
  /// The notes from here on are those that a hold prolongs.
  std::size_t firstHeld = 0;
};

Voice::Sweep ReadSweep(const Document& row, std::string_view key) {
  if (!row.Has(key)) return {};
  const Vec2 hertz = row[key].IsList() ? row[key].Point() : Vec2(row[key].Float());
  row[key].Require(hertz.x > 0 && hertz.y > 0, "a frequency must be above 0");
  return {hertz.x, hertz.y};
}

Voice ReadVoice(const Document& file, const Document& row) {
  Voice voice;
  ScoreReader score(file, row, voice);
  // Each round carries on where the last one ended, because the reader's place is
  // `voice.endSeconds`. A repeat of 0 reads nothing and fails the check below.
  for (int i = row.Or("repeat", 1); i > 0; --i) score.Read(row["notes"]);
  row.Require(!voice.notes.empty(), "a voice needs a note");

  if (row.Has("wave")) voice.wave = static_cast<Waveform>(row["wave"].OneOf(kWaveNames));
  voice.partials.emplace_back();
  for (const Vec2& partial : row.Or("partials", std::vector<Vec2>())) {
    voice.partials.push_back({partial.x, partial.y});
  }
  voice.gain = row.Or("gain", voice.gain);
  voice.attackSeconds = row.Or("attack", voice.attackSeconds);
  voice.decaySeconds = row.Or("decay", voice.decaySeconds);
  voice.sustain = row.Or("sustain", voice.sustain);
  voice.releaseSeconds = row.Or("release", voice.releaseSeconds);
  row.Require(voice.attackSeconds > 0 && voice.decaySeconds > 0 && voice.releaseSeconds > 0,
              "attack, decay and release must be above 0, or the note would click");
  voice.slideSemitones = row.Or("slide", 0.f);
  voice.slideSeconds = row.Or("slideSeconds", 0.f);
  const Vec2 vibrato = row.Or("vibrato", Vec2(0));
  voice.vibratoHertz = vibrato.x;
  voice.vibratoSemitones = vibrato.y;
  voice.lowpass = ReadSweep(row, "lowpass");
  voice.highpass = ReadSweep(row, "highpass");
  // The synthesiser's damping shrinks with 1 - resonance, so a resonance of 1 would leave none and
  // the filter would ring on without fading.
  voice.resonance = std::clamp(row.Or("resonance", 0.f), 0.f, 0.98f);
  return voice;
}

double LengthOf(const SoundRecipe& recipe) {
  double seconds = 0;
  for (const Voice& voice : recipe.voices) {
    const Note& last = voice.notes.back();
    const double fadedAt = last.startSeconds + last.seconds + voice.releaseSeconds +
                           recipe.echoSeconds * SoundRecipe::kEchoCount;
    seconds = std::max(seconds, recipe.loop ? voice.endSeconds : fadedAt);
  }
  return seconds;
}

}  // namespace

SoundRecipe SoundRecipe::Read(const Document& file) {
  SoundRecipe recipe;
  recipe.voices = file["voices"].Map([&file](const Document& row) { return ReadVoice(file, row); });
  file.Require(!recipe.voices.empty(), "a sound needs a voice");
  recipe.loop = file.Or("loop", false);
  recipe.loudnessDecibels = file.Or("loudness", recipe.loudnessDecibels);
  if (file.Has("echo")) {
    recipe.echoSeconds = file["echo"]["seconds"].Float();
    recipe.echoFeedback = file["echo"]["feedback"].Float();
    file["echo"].Require(recipe.echoSeconds > 0, "an echo must come after its sound");
  }
  recipe.seconds = LengthOf(recipe);
  return recipe;
}

}  // namespace vantor
