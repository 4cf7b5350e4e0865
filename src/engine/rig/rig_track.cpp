/*
 * Reads the keys of one property from text, then gives its value at a fraction of a clip and
 * writes that into a pose. The constructor parses and checks the keys once, so that `Apply` and
 * `ValueAt` can count on at least one key, in order of time. `Towards` stands apart from tracks
 * and blends two finished poses.
 */
#include "engine/rig/rig_track.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>

#include "engine/assets/document.h"

namespace vantor {
namespace {

float ReadNumber(std::string_view word, const Document& text) {
  float number = 0;
  const char* end = word.data() + word.size();
  const std::from_chars_result read = std::from_chars(word.data(), end, number);
  // Parsing stops at the first character that does not fit, so "1.2x" must be caught by where it
  // stopped.
  if (read.ec != std::errc() || read.ptr != end) {
    text.Fail(fmt::format("\"{}\" is neither a number nor an ease", word));
  }
  return number;
}

/// "x,y", or one number for both.
Vec2 ReadValue(std::string_view word, const Document& text) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos) return Vec2(ReadNumber(word, text));
  return {ReadNumber(word.substr(0, comma), text), ReadNumber(word.substr(comma + 1), text)};
}

}  // namespace

BonePose BonePose::Towards(const BonePose& to, float t) const {
  // The remainder takes the shorter way round: from 350 to 10 degrees it is 20, so the turn passes
  // through 360 and not back through 180.
  return {glm::mix(move, to.move, t), turn + std::remainder(to.turn - turn, 360.f) * t,
          glm::mix(scale, to.scale, t), glm::mix(alpha, to.alpha, t), to.shown};
}

RigTrack::RigTrack(int bone, Property property, const Document& text)
    : bone(bone), property(property) {
  std::size_t timedCount = 0;
  std::istringstream words(text.Text());
  for (std::string word; words >> word;) {
    // An ease belongs to the key before it; ahead of the first key it falls through and is refused
    // as a number.
    if (const std::optional<Ease> ease = EaseNamed(word); ease && !keys.empty()) {
      keys.back().ease = *ease;
    } else if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
      keys.push_back(
          {ReadNumber(word.substr(0, colon), text), ReadValue(word.substr(colon + 1), text)});
      ++timedCount;
    } else {
      keys.push_back({0, ReadValue(word, text)});
    }
  }
  text.Require(!keys.empty(), "a track needs a key");
  text.Require(timedCount == 0 || timedCount == keys.size(), "give every key a time, or none");
  // Three keys without times get 0, 0.5 and 1; a lone key stays at 0, with no division by zero.
  for (std::size_t i = 1; timedCount == 0 && i < keys.size(); ++i) {
    keys[i].fraction = static_cast<float>(i) / static_cast<float>(keys.size() - 1);
  }
  text.Require(std::ranges::is_sorted(keys, {}, &Key::fraction) && keys.back().fraction <= 1,
               "times must rise from 0 to 1");
}

void RigTrack::Apply(float fraction, BonePose& pose) const {
  const Vec2 value = ValueAt(fraction);
  // Keys are written the way the picture is drawn: y down, and clockwise.
  switch (property) {
    case Property::Move:
      pose.move = {value.x, -value.y};
      break;
    case Property::Turn:
      pose.turn = -value.x;
      break;
    case Property::Scale:
      pose.scale = value;
      break;
    case Property::Alpha:
      pose.alpha = std::clamp(value.x, 0.f, 1.f);
      break;
    case Property::Show:
      pose.shown = value.x != 0;
      break;
  }
}

Vec2 RigTrack::ValueAt(float fraction) const {
  // Finds the first key strictly later, so the division below is never by zero, and of keys with
  // equal times the last one wins. With keys at 0 and 0.3, a fraction of 0.15 is 0.5 along; before
  // the first key or after the last, the nearest value holds.
  const auto next = std::ranges::upper_bound(keys, fraction, {}, &Key::fraction);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || property == Property::Show) return last.value;
  const float along = (fraction - last.fraction) / (next->fraction - last.fraction);
  return glm::mix(last.value, next->value, Eased(next->ease, along));
}

}  // namespace vantor
