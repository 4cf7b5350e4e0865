/*
 * Plays one clip at a time on a cached RigModel. Animate moves the clock and, through RaiseNext,
 * emits what has come due, without touching a pose. Draw works the picture out afresh: Pose fills
 * the bones' local poses from the clip's tracks, PlaceBones chains them into placements, and the
 * pieces are drawn with those. The two halves share the clip and its track time, so a rig that is
 * not drawn still raises its events.
 */
#include "engine/rig/rig.h"

#include <algorithm>

#include "engine/render/draw_order.h"
#include "engine/scene/node.h"
#include "engine/time.h"
#include "platform/log.h"

namespace vantor {
namespace {

/// Long enough to hide the jump between two clips, short enough to keep a hit sharp.
constexpr float kBlendSeconds = 0.06f;

}  // namespace

Rig::Rig(std::string_view name, int order) {
  SetOrder(order);
  SetRig(name);
}

std::string_view Rig::Name() const { return model ? model->name : std::string_view(); }

void Rig::SetRig(std::string_view name) {
  model = name.empty() ? nullptr : &RigModel::Named(name);
  // The old clip belongs to the old model, and the stored poses are sized for its bones, so both
  // go before the new figure is used.
  Stop();
  SetSkin({});
}

void Rig::SetSkin(std::string_view name) {
  if (!model) return;
  const auto found = model->skins.find(name);
  if (found == model->skins.end()) return Log::Error("Rig {} has no skin {}", Name(), name);
  skin = &found->second;
  pictures.clear();
}

Rect Rig::RestBounds() const {
  if (!model) return {};
  return {(Vec2{0, -model->size.y} - model->origin) * model->scale,
          (Vec2{model->size.x, 0} - model->origin) * model->scale};
}

void Rig::Play(std::string_view name, bool loop) {
  if (name.empty()) return;
  const RigClip* found = FindClip(name);
  if (!found) return Log::Error("Rig {} has no clip {}", Name(), name);
  clip = found;
  looping = loop;
  // Needs the new clip and looping in place. Time 0 is below the clip's length, so this also
  // clears `ended`.
  SetTrackTime(0);
  formerPose = pose;
  beganAt = Time::RealNow();
}

void Rig::Stop() {
  clip = nullptr;
  trackTime = 0;
  pose.clear();
  formerPose.clear();
}

std::string_view Rig::Clip() const { return clip ? clip->name : std::string_view(); }

float Rig::ClipLength(std::string_view name) const {
  const RigClip* found = FindClip(name);
  return found ? found->seconds : 0;
}

void Rig::SetTrackTime(float seconds) {
  if (!clip) return;
  seconds = std::max(seconds, 0.f);
  // At 2.5 seconds, a clip of 1 second stands at 0.5 if it loops and at 1 if it does not.
  trackTime = looping ? std::fmod(seconds, clip->seconds) : std::min(seconds, clip->seconds);
  // A clip that is put back at the end which it had reached must not complete twice.
  ended = ended && trackTime == clip->seconds;
  // The first event at or after the new time, so one that lies exactly there is still raised.
  const auto next = std::ranges::lower_bound(clip->events, trackTime, {}, &RigClip::Event::seconds);
  nextEvent = static_cast<std::size_t>(next - clip->events.begin());
}

void Rig::Animate() {
  const float seconds = Time::Delta() * timeScale;
  if (!IsPlaying() || seconds <= 0) return;
  trackTime += seconds;
  // A listener that starts another clip puts the time back to 0, where nothing is due yet.
  while (IsLive() && IsPlaying() && trackTime > 0 && RaiseNext()) continue;
}

void Rig::OnDisable() {
  pose.clear();
  formerPose.clear();
}

void Rig::Draw(Painter& painter) {
  if (!model) return;
  if (pictures.empty()) {
    for (const int bone : model->pieces) {
      pictures.push_back(Picture::Piece(skin->art, model->bones[bone].name));
    }
  }
  Pose();
  PlaceBones();

  const Rect rect{{0, -model->size.y}, {model->size.x, 0}};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Placed& bone = placed[model->pieces[i]];
    Paint paint = GetPaint();
    paint.colour = paint.colour * skin->tint * kWhite.WithAlpha(bone.alpha);
    if (paint.colour.a > 0) painter.Draw(pictures[i], rect, bone.placement, paint);
  }
}

const RigClip* Rig::FindClip(std::string_view name) const {
  if (!model) return nullptr;
  const auto found = model->clips.find(name);
  return found == model->clips.end() ? nullptr : &found->second;
}

bool Rig::RaiseNext() {
  if (nextEvent < clip->events.size() && clip->events[nextEvent].seconds <= trackTime) {
    // The index moves on before the listeners run, for one of them may start another clip, which
    // sets it anew.
    keyEvent.Emit(clip->name, clip->events[nextEvent++].name);
    return true;
  }
  if (trackTime < clip->seconds) return false;
  if (looping) {
    // Keeps the overshoot: 1.2 in a loop of 1 second goes on at 0.2, and events up to there come
    // due in the same frame.
    trackTime -= clip->seconds;
    nextEvent = 0;
  } else {
    trackTime = clip->seconds;
    ended = true;
  }
  completed.Emit(clip->name);
  return true;
}

void Rig::Pose() {
  pose.resize(model->bones.size());
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = {.shown = skin->shown[i]};
  if (!clip) return;
  for (const RigTrack& track : clip->tracks) {
    track.Apply(trackTime / clip->seconds, pose[track.Bone()]);
  }
  const float blend = static_cast<float>(Time::RealNow() - beganAt) / kBlendSeconds;
  if (blend >= 1) formerPose.clear();
  for (std::size_t i = 0; i < formerPose.size(); ++i) {
    pose[i] = formerPose[i].Towards(pose[i], blend);
  }
}

void Rig::PlaceBones() {
  const float unitsPerPixel = IsUnderCanvas(GetNode()) ? 1 : kUnitsPerPixel;
  const float scale = model->scale * unitsPerPixel;
  const Placed figure{Affine::Of(-model->origin * scale, 0, Vec2(scale))};

  placed.resize(pose.size());
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const RigModel::Bone& bone = model->bones[i];
    // Bones are listed after their parents, so one pass finds the parent already placed. A hidden
    // parent's alpha of 0 hides its children too.
    const Placed& parent = bone.parent < 0 ? figure : placed[bone.parent];
    Affine aboutPivot = Affine::Of(bone.pivot + pose[i].move, pose[i].turn, pose[i].scale);
    // Makes the pivot the fixed point of the turn and scale. At scale 2 about (10, -20), with no
    // move or turn, the origin becomes (-10, 20), and the pivot lands on itself.
    aboutPivot.origin -= aboutPivot.Direction(bone.pivot);
    placed[i] = {parent.placement * aboutPivot, pose[i].shown ? parent.alpha * pose[i].alpha : 0};
  }
}

}  // namespace vantor
