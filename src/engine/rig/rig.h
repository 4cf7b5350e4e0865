#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/rig/rig_model.h"
#include "engine/scene/signal.h"

namespace vantor {

/// A cut-out figure of `assets/rigs` that plays one clip at a time, in the world or on a canvas, at
/// the same size on the screen in both. Its clips are part of the rules: they run, raise their
/// events and complete whether or not anything is drawn. Alpha, tint and flash are a `Drawable`'s.
class Rig final : public Cloneable<Rig, Drawable> {
 public:
  /// Throws `BadDocument` for a bad or missing rig. An empty name shows nothing.
  explicit Rig(std::string_view name = {}, int order = 0);

  std::string_view Name() const;
  /// Becomes another figure, at rest and in its plain skin.
  void SetRig(std::string_view name);
  /// The empty name is the plain look; an unknown one is logged as an error.
  void SetSkin(std::string_view name);
  /// The picture's rectangle at rest about the node, in pixels of the screen at scale 1.
  Rect RestBounds() const;

  /// Starts a clip from its beginning; the one it replaces never completes. An empty name changes
  /// nothing, and neither does an unknown one, which is logged as an error.
  void Play(std::string_view name, bool loop = false);
  /// Drops the clip without completing it, and stands at rest.
  void Stop();
  /// The clip last started, even if it has ended; empty at rest.
  std::string_view Clip() const;
  bool IsLooping() const { return looping; }
  /// False at rest, and while holding the last pose of a clip that has ended.
  bool IsPlaying() const { return clip && !ended; }

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  /// In seconds; 0 for a clip that it does not have.
  float ClipLength(std::string_view name) const;

  /// Seconds into the clip, or into its present loop.
  float TrackTime() const { return trackTime; }
  /// Jumps there, raising none of the events on the way.
  void SetTrackTime(float seconds);
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }

  /// With the clip's name, when it ends and at the end of every loop. Listeners of both signals may
  /// start another clip, or disable the rig.
  Signal<const std::string&> completed;
  /// With the clip's name and the event's, when a key event is reached.
  Signal<const std::string&, const std::string&> keyEvent;

  void Animate() override;
  void OnDisable() override;
  void Draw(Painter& painter) override;

 private:
  /// Where a bone is in the picture, and how much of it is seen.
  struct Placed {
    Affine placement;
    float alpha = 1;
  };

  const RigClip* FindClip(std::string_view name) const;
  /// Raises the next event or completion that is due, and says whether there was one.
  bool RaiseNext();
  void Pose();
  void PlaceBones();

  const RigModel* model = nullptr;
  const RigModel::Skin* skin = nullptr;
  const RigClip* clip = nullptr;
  float trackTime = 0;
  float timeScale = 1;
  std::size_t nextEvent = 0;
  bool looping = false;
  bool ended = false;

  // Only drawing fills these.
  std::vector<Picture> pictures;
  std::vector<BonePose> pose;
  std::vector<Placed> placed;
  /// What was on the screen when the clip began, which the clip grows out of.
  std::vector<BonePose> formerPose;
  double beganAt = 0;
};

}  // namespace vantor
