/*
 * Builds a track for each kind of change: where its start is read, where it ends and how a
 * progress is shown. Plain node properties and numbers go through `Made`, with bare function
 * pointers and a subject pointer. Shaped changes and functions from the caller go through `Given`,
 * which keeps them in the track's extras. Both ways end in `Started`, which hands the track to the
 * `Tweens` service to be played. Nothing is written to a node or component here until a show
 * function runs.
 */
#include <array>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/track.h"
#include "engine/tween/tweens.h"

namespace vantor {
namespace {

using Value = Track::Value;

// A lone number rides in the first lane, which is why the shows of numbers take `.x` of the blend.
Value Pack(float number) { return {number, 0, 0, 0}; }
Value Pack(Vec2 point) { return {point.x, point.y, 0, 0}; }
Value Pack(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }
Vec2 PointOf(Value value) { return {value.x, value.y}; }

/// Exactly `to` at 1.
Value Between(const Track& track, float progress) {
  // The formula may miss `to` by a rounding error, so the end is given as it stands. Progress past
  // 1, as from an ease that overshoots, still goes through the formula: from 0 to 10 at 1.1 gives
  // 11.
  return progress == 1 ? track.to : track.from + (track.to - track.from) * progress;
}

Tween Started(Object& target, std::shared_ptr<Track> track) {
  return Engine::Service<Tweens>().Start(target, std::move(track));
}

/// A change that `read` and `show` make of `subject`.
std::shared_ptr<Track> Made(void* subject, float seconds, Value to, Track::Read read,
                            Track::Show show) {
  auto track = Track::Make();
  track->subject = subject;
  // A length that is negative, infinite or not a number becomes 0.
  track->seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0;
  track->to = to;
  track->read = read;
  track->show = show;
  return track;
}

/// A change given as functions, which the track keeps.
Tween Given(Object& target, float seconds, Value to, std::function<Value()> read,
            std::function<void(const Track&, float)> show) {
  // These capture nothing, so that they convert to plain function pointers; they find the kept
  // functions through the track.
  const Track::Read readGiven = [](const Track& track) { return track.extras->read(); };
  const Track::Show showGiven = [](const Track& track, float t) { track.extras->show(track, t); };
  // An empty `read` must become a null reader, as calling an empty function would throw. It is
  // tested here, before the next line moves it away.
  auto track = Made(nullptr, seconds, to, read ? readGiven : nullptr, showGiven);
  track->More(Track::kFunctions).read = std::move(read);
  track->extras->show = std::move(show);
  return Started(target, std::move(track));
}

// Only for tracks made with a node as their subject. Those from `Given` have a null subject, so
// their functions capture the node instead.
Node& NodeOf(const Track& track) { return *static_cast<Node*>(track.subject); }

/// The tweens of one of a node's two-dimensional properties.
template <Vec2 (Node::*Get)() const, void (Node::*Set)(Vec2)>
struct NodeProperty {
  static Value Read(const Track& track) { return Pack((NodeOf(track).*Get)()); }

  static void Show(const Track& track, float t) {
    (NodeOf(track).*Set)(PointOf(Between(track, t)));
  }

  static Tween Whole(Node& node, Vec2 to, float seconds) {
    return Started(node, Made(&node, seconds, Pack(to), Read, Show));
  }

  template <int axis>
  static Value ReadAxis(const Track& track) {
    return Pack((NodeOf(track).*Get)()[axis]);
  }

  template <int axis>
  static void ShowAxis(const Track& track, float t) {
    Node& node = NodeOf(track);
    // The other axis is read afresh at each show, not kept from the start, so that an X and a Y
    // tween can run on one node without undoing each other.
    Vec2 whole = (node.*Get)();
    whole[axis] = Between(track, t).x;
    (node.*Set)(whole);
  }

  template <int axis>
  static Tween Axis(Node& node, float to, float seconds) {
    return Started(node, Made(&node, seconds, Pack(to), ReadAxis<axis>, ShowAxis<axis>));
  }

  /// Sets it to what `shape` makes of the track and its progress.
  template <class Shape>
  static Tween Shaped(Node& node, Vec2 to, float seconds, Shape shape) {
    // The node may be captured by reference because it is also the target, and the track dies with
    // its target.
    return Given(
        node, seconds, Pack(to), [&node] { return Pack((node.*Get)()); },
        [&node, shape](const Track& track, float t) { (node.*Set)(shape(track, t)); });
  }
};

using WorldPosition = NodeProperty<&Node::Position, &Node::SetPosition>;
using LocalPosition = NodeProperty<&Node::LocalPosition, &Node::SetLocalPosition>;
using AnchoredPosition = NodeProperty<&Node::AnchoredPosition, &Node::SetAnchoredPosition>;
using LocalScale = NodeProperty<&Node::Scale, &Node::SetScale>;
constexpr int kX = 0;
constexpr int kY = 1;

/// A swing about zero that dies away, `swings` half-waves in all.
float DyingSwing(float t, float swings) {
  // With 5 swings, t = 0.1 gives 1 * 0.9 = 0.9 and t = 0.3 gives -1 * 0.7 = -0.7. The second
  // factor is 0 at t = 1, so it ends at rest even when `swings` is not whole.
  return std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t);
}

/// The point a fraction of the way along a cubic curve, measured by length over a few chords.
Vec2 AlongBezier(const std::array<Vec2, 4>& points, float fraction) {
  // Equal steps of a cubic's parameter do not cover equal lengths, so the fraction is first turned
  // into a length and then back into a parameter.
  constexpr int kChords = 10;
  const auto at = [&points](float t) {
    const float u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] +
           t * t * t * points[3];
  };
  // Entry i is the length from the start to the end of chord i, so the first stays 0 and the list
  // never falls.
  std::array<float, kChords + 1> lengths{};
  Vec2 previous = points[0];
  for (int i = 1; i <= kChords; ++i) {
    const Vec2 next = at(static_cast<float>(i) / kChords);
    lengths[i] = lengths[i - 1] + glm::distance(std::exchange(previous, next), next);
  }
  const float wanted = lengths.back() * fraction;
  // With ten chords of length 1 and 3.5 wanted, this stops at chord 3, `within` is 0.5 and the
  // parameter 0.35. Stopping at the last chord keeps `chord + 1` inside the array when the
  // fraction is over 1; `within` then exceeds 1 and carries the curve on past its end.
  int chord = 0;
  while (chord < kChords - 1 && lengths[chord + 1] < wanted) ++chord;
  const float length = lengths[chord + 1] - lengths[chord];
  // When all the points coincide every length is 0, and this avoids dividing by it.
  const float within = length > 0 ? (wanted - lengths[chord]) / length : 0;
  return at((static_cast<float>(chord) + within) / kChords);
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
  return WorldPosition::Whole(node, to, seconds);
}
Tween Tween::MoveX(Node& node, float to, float seconds) {
  return WorldPosition::Axis<kX>(node, to, seconds);
}
Tween Tween::MoveY(Node& node, float to, float seconds) {
  return WorldPosition::Axis<kY>(node, to, seconds);
}
Tween Tween::MoveBetween(Node& node, Vec2 from, Vec2 to, float seconds) {
  // The share of the way runs from 0 to 1 in the first lane, as a number's would, and the two ends
  // ride in the lanes beside it, so that no functions need be kept for a ball's every bounce.
  const Track::Show show = [](const Track& track, float t) {
    const Track::Value ends = track.to;
    const Track::Value start = track.from;
    NodeOf(track).SetPosition(
        glm::mix(Vec2{start.z, start.w}, Vec2{ends.z, ends.w}, Between(track, t).x));
  };
  // No reader, so that the start is the one set on the next line and not wherever the node stands
  // when it first runs.
  auto track = Made(&node, seconds, {1, 0, to.x, to.y}, nullptr, show);
  track->from = {0, 0, from.x, from.y};
  return Started(node, std::move(track));
}
Tween Tween::LocalMove(Node& node, Vec2 to, float seconds) {
  return LocalPosition::Whole(node, to, seconds);
}
Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
  return LocalPosition::Axis<kX>(node, to, seconds);
}
Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
  return LocalPosition::Axis<kY>(node, to, seconds);
}
Tween Tween::AnchoredMove(Node& node, Vec2 to, float seconds) {
  return AnchoredPosition::Whole(node, to, seconds);
}
Tween Tween::AnchoredMoveX(Node& node, float to, float seconds) {
  return AnchoredPosition::Axis<kX>(node, to, seconds);
}
Tween Tween::AnchoredMoveY(Node& node, float to, float seconds) {
  return AnchoredPosition::Axis<kY>(node, to, seconds);
}
Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
  return LocalScale::Whole(node, to, seconds);
}
Tween Tween::Scale(Node& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
Tween Tween::ScaleX(Node& node, float to, float seconds) {
  return LocalScale::Axis<kX>(node, to, seconds);
}
Tween Tween::ScaleY(Node& node, float to, float seconds) {
  return LocalScale::Axis<kY>(node, to, seconds);
}
Tween Tween::Resize(Node& node, Vec2 to, float seconds) {
  return NodeProperty<&Node::Size, &Node::SetSize>::Whole(node, to, seconds);
}
Tween Tween::Pivot(Node& node, Vec2 to, float seconds) {
  return NodeProperty<&Node::Pivot, &Node::SetPivot>::Whole(node, to, seconds);
}

Tween Tween::Rotate(Node& node, float toDegrees, float seconds) {
  // The angle is blended as a plain number and never takes the shorter way round: from 90 to -720,
  // halfway is -315.
  const Track::Read read = [](const Track& track) { return Pack(NodeOf(track).LocalRotation()); };
  const Track::Show show = [](const Track& track, float t) {
    NodeOf(track).SetLocalRotation(Between(track, t).x);
  };
  return Started(node, Made(&node, seconds, Pack(toDegrees), read, show));
}

Tween Tween::Jump(Node& node, Vec2 to, float height, float seconds) {
  const auto arc = [height](const Track& track, float t) {
    // The added height is 0 at both ends and greatest at the middle: for a height of 3, 4 * 3 *
    // 0.5 * 0.5 = 3.
    return PointOf(Between(track, t)) + Vec2{0, 4 * height * t * (1 - t)};
  };
  return WorldPosition::Shaped(node, to, seconds, arc).Ease(vantor::Ease::Linear);
}

Tween Tween::Bezier(Node& node, Vec2 end, Vec2 control1, Vec2 control2, float seconds) {
  // The curve starts from `track.from`, which is known only once the tween runs, so its length is
  // measured again at each show.
  return WorldPosition::Shaped(node, end, seconds, [=](const Track& track, float t) {
    return t == 1 ? end : AlongBezier({PointOf(track.from), control1, control2, end}, t);
  });
}

Tween Tween::Punch(Node& node, float amount, float seconds, int vibrations) {
  // At least two half-waves, so that it goes both above and below the first scale: 5 vibrations
  // over 0.2 seconds make only 1, which is raised to 2.
  const float swings = std::max(2.f, static_cast<float>(vibrations) * seconds);
  const auto swell = [=](const Track& track, float t) {
    return PointOf(track.from) + amount * DyingSwing(t, swings);
  };
  // The empty end value is not used, as `swell` works from the start alone and comes back to it.
  return LocalScale::Shaped(node, {}, seconds, swell).Ease(vantor::Ease::Linear);
}

Tween Tween::ShakeRotation(Node& node, float degrees, float seconds, int vibrato) {
  const float swings = std::max(2.f, static_cast<float>(vibrato) * seconds);
  // Settled once, when the tween is made, so that every loop rocks first to the same side.
  const float reach = Random::Looks().Chance(50) ? degrees : -degrees;
  const auto rock = [&node, reach, swings](const Track& track, float t) {
    node.SetLocalRotation(track.from.x + reach * DyingSwing(t, swings));
  };
  return Given(
             node, seconds, {}, [&node] { return Pack(node.LocalRotation()); }, rock)
      .Ease(vantor::Ease::Linear);
}

Tween Tween::Number(Object& target, void* subject, ReadNumber read, WriteNumber write, float to,
                    float seconds) {
  // The caller's pair deals in floats, a track's in lanes. These adapters capture nothing and find
  // the pair in the track, so no function objects are kept.
  const Track::Read readNumber = [](const Track& track) {
    return Pack(track.readNumber(track.subject));
  };
  const Track::Show showNumber = [](const Track& track, float t) {
    track.writeNumber(track.subject, Between(track, t).x);
  };
  // The subject is passed apart from the target because `Fade` and `Fill` cast it back to their
  // own type, and the address of the `Object` base may differ.
  auto track = Made(subject, seconds, Pack(to), readNumber, showNumber);
  track->readNumber = read;
  track->writeNumber = write;
  return Started(target, std::move(track));
}

Tween Tween::Property(Object& target, std::function<float()> read, std::function<void(float)> write,
                      float to, float seconds) {
  // Both functions must be callable: once wrapped, an empty `read` no longer looks missing to
  // `Given`.
  return Given(
      target, seconds, Pack(to), [read = std::move(read)] { return Pack(read()); },
      [write = std::move(write)](const Track& track, float t) { write(Between(track, t).x); });
}

Tween Tween::ColourProperty(Object& target, std::function<Colour()> read,
                            std::function<void(Colour)> write, Colour to, float seconds) {
  return Given(
      target, seconds, Pack(to), [read = std::move(read)] { return Pack(read()); },
      [write = std::move(write)](const Track& track, float t) {
        // The four lanes blend separately, alpha like the rest.
        const Track::Value value = Between(track, t);
        write({value.r, value.g, value.b, value.a});
      });
}

Tween Tween::Value(Object& target, float from, float to, float seconds,
                   std::function<void(float)> write) {
  // A reader that returns a constant fixes the start at the time of the call.
  return Property(
      target, [from] { return from; }, std::move(write), to, seconds);
}

Tween Tween::Count(Object& target, int from, int to, float seconds,
                   std::function<void(int)> write) {
  // The ends are captured as integers and not packed into the track, whose floats cannot hold
  // every whole number above 16777216. Widening `to` first also keeps the difference from
  // overflowing an int. Halves round away from zero: from 0 to 5 at 0.5 writes 3.
  return Given(target, seconds, {}, {}, [=](const Track&, float t) {
    write(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * t)));
  });
}

}  // namespace vantor
