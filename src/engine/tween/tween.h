#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/colour.h"
#include "engine/math/geometry.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace vantor {

class Node;
struct Track;

enum class Loop : std::uint8_t { Restart, BackAndForth };

/// A handle to a change that takes time. The change starts by itself at the next tween step, reads
/// its start value when it first runs, and ends exactly on its end value. It dies silently when its
/// target is destroyed or its pool takes the target back. A stale or empty handle is harmless.
///
///     Tween::Scale(card, 1.f, 0.25f).Ease(Ease::OutBack).OnComplete([this] { Unlock(); });
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;

  // Changes of a node, which is their target.

  static Tween Move(Node& node, Vec2 to, float seconds);
  static Tween MoveX(Node& node, float to, float seconds);
  static Tween MoveY(Node& node, float to, float seconds);
  /// Along the straight line between two points in the world, from the first however the node has
  /// moved before it first runs.
  static Tween MoveBetween(Node& node, Vec2 from, Vec2 to, float seconds);
  static Tween LocalMove(Node& node, Vec2 to, float seconds);
  static Tween LocalMoveX(Node& node, float to, float seconds);
  static Tween LocalMoveY(Node& node, float to, float seconds);
  static Tween AnchoredMove(Node& node, Vec2 to, float seconds);
  static Tween AnchoredMoveX(Node& node, float to, float seconds);
  static Tween AnchoredMoveY(Node& node, float to, float seconds);
  static Tween Scale(Node& node, Vec2 to, float seconds);
  static Tween Scale(Node& node, float to, float seconds);
  static Tween ScaleX(Node& node, float to, float seconds);
  static Tween ScaleY(Node& node, float to, float seconds);
  /// The local angle, not wrapped: -720 is two whole turns.
  static Tween Rotate(Node& node, float toDegrees, float seconds);
  static Tween Resize(Node& node, Vec2 to, float seconds);
  static Tween Pivot(Node& node, Vec2 to, float seconds);
  /// One arc to a point in the world; linear unless told otherwise.
  static Tween Jump(Node& node, Vec2 to, float height, float seconds);
  /// One cubic Bezier curve in the world, travelled at an even pace.
  static Tween Bezier(Node& node, Vec2 end, Vec2 control1, Vec2 control2, float seconds);
  /// Swells by `amount` and springs back to the scale it had.
  static Tween Punch(Node& node, float amount, float seconds, int vibrations = 5);
  /// Rocks ever less and ends at the angle it had. `vibrato` is swings per second.
  static Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato = 10);

  // Changes of a component, which is their target.

  /// For anything with `Alpha` and `SetAlpha`. The setter is played as a node's are, thousands a
  /// frame: it must not start, kill, complete or destroy anything that tweens.
  template <class T>
  static Tween Fade(T& thing, float to, float seconds) {
    return Number(
        thing, &thing, [](void* it) { return static_cast<T*>(it)->Alpha(); },
        [](void* it, float v) { static_cast<T*>(it)->SetAlpha(v); }, to, seconds);
  }
  /// For anything with `Fill` and `SetFill`, which are held to the same as `SetAlpha`.
  template <class T>
  static Tween Fill(T& thing, float to, float seconds) {
    return Number(
        thing, &thing, [](void* it) { return static_cast<T*>(it)->Fill(); },
        [](void* it, float v) { static_cast<T*>(it)->SetFill(v); }, to, seconds);
  }
  /// For anything with `Tint` and `SetTint`.
  template <class T>
  static Tween Tint(T& thing, Colour to, float seconds) {
    return ColourProperty(
        thing, [&thing] { return thing.Tint(); }, [&thing](Colour v) { thing.SetTint(v); }, to,
        seconds);
  }

  // Changes of any value.

  static Tween Property(Object& target, std::function<float()> read,
                        std::function<void(float)> write, float to, float seconds);
  static Tween Value(Object& target, float from, float to, float seconds,
                     std::function<void(float)> write);
  /// Whole numbers, exact at both ends however large.
  static Tween Count(Object& target, int from, int to, float seconds,
                     std::function<void(int)> write);

  /// A call after real seconds, repeated by `Loops`. Kill and pause by target do not reach it.
  static Tween After(Object& owner, float seconds, Callback callback);

  /// An empty timeline, to be filled in the same frame. Its parts fire their own callbacks.
  static Tween Sequence(Object& target);
  /// Adds a part after all that is there.
  Tween Append(Tween part) const;
  /// Adds a part that starts with the one appended last.
  Tween Join(Tween part) const;
  Tween Insert(float atSeconds, Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;

  // Settings, to be given before it first runs.

  Tween Ease(vantor::Ease ease) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop style = Loop::Restart) const;
  /// Takes the end value as a distance from the start value.
  Tween Relative() const;
  /// Ignores the time scale.
  Tween RealTime() const;
  /// Also dies with this object: for callbacks that name something other than the target.
  Tween OwnedBy(Object& owner) const;
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  /// At the end of every loop, the last included.
  Tween OnLoop(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  // Control. A kill never completes.

  /// Neither complete nor killed; it may be paused.
  bool IsActive() const;
  void Kill() const;
  void Pause() const;
  void Play() const;
  /// Jumps to the end now, with the callbacks. An endless tween is left alone.
  void Complete() const;

  static void KillOf(const Object& target);
  static void PauseOf(const Object& target);
  static void PlayOf(const Object& target);
  static bool IsTweening(const Object& target);
  /// These reach the tweens and delayed calls that exist now, and none made later.
  static void KillAll();
  static void PauseAll();
  static void PlayAll();

 private:
  friend class Tweens;
  friend struct Track;
  explicit Tween(std::weak_ptr<Track> track) : track(std::move(track)) {}

  /// A number of `subject`, read and written by plain functions: the most common change of a
  /// component, made without the cost of keeping functions.
  using ReadNumber = float (*)(void* subject);
  using WriteNumber = void (*)(void* subject, float value);
  static Tween Number(Object& target, void* subject, ReadNumber read, WriteNumber write, float to,
                      float seconds);
  static Tween ColourProperty(Object& target, std::function<Colour()> read,
                              std::function<void(Colour)> write, Colour to, float seconds);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Track> track;
};

}  // namespace vantor
