/*
 * Dims the screen, shows a note and a pointing hand, and suspends the caller until the player
 * taps. Explain opens a hole in the dimming and waits on a button over the whole sheet, while
 * AwaitPress, and Press through it, wait on a lifted copy of a control. Both ways end in
 * AwaitClick, which clears the sheet for the next routine. They share one mask, one note and one
 * click flag, so two at once would end each other's wait.
 */
#include "tutorial/overlay/spotlight.h"

#include <glm/common.hpp>

#include "battle/screens/motion.h"
#include "battle/screens/widgets.h"
#include "engine/render/screen.h"
#include "tutorial/overlay/hand_tutorial.h"

namespace vantor {
namespace {

constexpr float kExplainAlpha = 0.8f;
constexpr float kLiftAlpha = 0.6f;
constexpr float kDimSeconds = 0.15f;
constexpr float kHoleStartScale = 50;
constexpr float kHoleSeconds = 0.25f;
constexpr float kTypeSeconds = 0.5f;
constexpr Vec2 kNoteSize{880, 230};

// World units.
/// A hole's soft edge eats into it, and a circle has to take in the corners.
constexpr float kHoleMargin = 0.7f;
/// Room for the hand between a thing and its note.
constexpr float kNoteGap = 1.9f;
/// Below this height the hand comes from above, where there is room for it.
constexpr float kLowestReachFromBelow = -7;

/// The note lies on the side of a thing that has the more room.
Vec2 NotePosition(const Rect& about) {
  // Runs from the edge of the thing to the middle of the note: the gap plus half the note's 230
  // pixels, in world units. A thing centred above 0 gets its note underneath, and one at 0 or
  // lower gets it on top.
  const float reach = kNoteGap + kNoteSize.y * kUnitsPerPixel / 2;
  return {0, about.Centre().y > 0 ? about.min.y - reach : about.max.y + reach};
}

}  // namespace

Spotlight& Spotlight::Build(Node& parent, Sorting sorting) {
  using namespace kit;
  Node& sheet = Sheet(parent, "Spotlight", sorting.order, sorting.layer);
  auto& spotlight = sheet.Add<Spotlight>();
  spotlight.blocker = Group(sheet, "Blocker");
  spotlight.blocker->Add<TouchBlocker>();
  spotlight.mask = Group(sheet, "Mask").Add<Shade>();
  spotlight.hole = Group(spotlight.mask, "Hole", Sized(0)).Add<Hole>();
  spotlight.tfMask = Group(sheet, "Lifted");

  spotlight.note = Panel(sheet, Sized(kNoteSize.x, kNoteSize.y), kCream).GetNode();
  spotlight.txtDes = Text(spotlight.note, "", Fill(40), kInked.Sized(52));
  spotlight.txtTabTocontinue = Text(spotlight.note, "TAP TO CONTINUE",
                                    Bottom(0, -56, kNoteSize.x, 70), kBody.Sized(50).Tinted(kMist));
  spotlight.btnTabToContinue = TapAnywhere(sheet, "Continue");
  spotlight.hand = HandTutorial::Build(sheet);

  spotlight.SetBlocking(false);
  // Touches the mask, hole, note, button and hand, so it has to come after all of them are built.
  spotlight.Clear();
  return spotlight;
}

Routine Spotlight::Explain(Rect area, HoleShape shape, std::string_view text) {
  Dim(kExplainAlpha);
  hole->shape = shape;
  Node& focus = hole->GetNode();
  focus.SetActive(true);
  focus.SetPosition(area.Centre());
  // The margin is in world units and so is added before the conversion to pixels: an area of 1.7
  // by 1.7 gets a hole of 2.4 by 2.4 units.
  focus.SetSize((area.Size() + kHoleMargin) * kPixelsPerUnit);
  focus.SetScale(kHoleStartScale);
  Tween::Scale(focus, 1.f, kHoleSeconds).Ease(Ease::Linear);

  Say(text, area);
  co_await RealSeconds(kTypeSeconds);
  txtTabTocontinue->GetNode().SetActive(true);
  TypeIn(*txtTabTocontinue, kTypeSeconds);
  co_await RealSeconds(kTypeSeconds);
  // Comes on only after both half-second waits, so that a tap during the first second does not
  // dismiss a text still being typed.
  btnTabToContinue->SetActive(true);
  co_await AwaitClick(*btnTabToContinue);
}

Routine Spotlight::AwaitPress(Node& look, UIButton& button, std::string_view text) {
  Lift(look, button);
  hand->SetActive(true);
  if (!text.empty()) {
    Dim(kLiftAlpha);
    // Asks the copy where it is, not the original, which may lie beyond the edge of the screen.
    Say(text, lifted->GetNode().WorldRect());
  }
  co_await AwaitClick(*lifted);
}

Routine Spotlight::Press(UIButton& button, std::string_view text) {
  const Ref<UIButton> real = button;
  co_await AwaitPress(button.GetNode(), button, text);
  // The copy took the tap, so the listeners of the real control are told here, after AwaitClick
  // has already cleared the sheet.
  real->ClickEvent.Emit();
}

Routine Spotlight::AwaitClick(UIButton& button) {
  // A flag left over from the last wait would end this one at once.
  clicked = false;
  button.RemoveAllEvent();
  button.SetUpEvent(*this, [this] { clicked = true; });
  co_await Until([this] { return clicked; });
  Clear();
}

void Spotlight::Say(std::string_view text, Rect about) {
  note->SetActive(true);
  note->SetPosition(NotePosition(about));
  txtDes->SetText(text);
  TypeIn(*txtDes, kTypeSeconds);
}

// Hides by the canvas alone and leaves the note, hole and hand as they are set, so showing it
// again brings back the same picture.
void Spotlight::SetShown(bool on) { GetNode().Get<Canvas>()->SetEnabled(on); }

void Spotlight::Dim(float alpha) {
  Tween::KillOf(*mask);
  Tween::Fade(*mask, alpha, kDimSeconds);
}

// A copy, because a drag on the control itself would scroll the list or the page that it lies in.
void Spotlight::Lift(Node& look, UIButton& button) {
  original = look;
  pointedAt = button.GetNode();
  Node& holder = kit::Group(tfMask, "Copy", kit::Sized(look.Size().x, look.Size().y));
  lifted = kit::Tappable(holder, button.GetNode().Name());
  // The clone only lends its looks. Its own placing is overwritten so that it fills the holder,
  // and it lets touches through to the holder's button.
  look.Clone(&holder, [](Node& copy) {
    copy.SetPivot({0.5f, 0.5f});
    copy.Stretch();
    copy.SetScale(1);
    copy.SetLocalRotation(0);
    copy.Add<FadeGroup>().SetBlocksTouches(false);
  });
  // Places the copy now rather than at the next frame, because AwaitPress reads its rectangle
  // right after this.
  LateUpdate();
}

void Spotlight::LateUpdate() {
  if (!lifted || !original) return;
  // Wherever the original has got to, the copy stays within reach.
  const Vec2 centre = original->WorldRect().Centre();
  const Vec2 place = glm::clamp(centre, kScreenInWorld.min, kScreenInWorld.max);
  lifted->GetNode().SetPosition(place);

  const Rect target = pointedAt->WorldRect();
  const bool up = target.Centre().y < kLowestReachFromBelow;
  // The hand gets the same shift as the copy: if clamping moved the copy 2 units to the left, the
  // fingertip moves 2 units to the left as well. It lands a quarter of the way into the button
  // from the side that it comes from.
  hand->SetPostion(target.At({0.5f, up ? 0.75f : 0.25f}) + place - centre, up);
}

// Leaves the blocker alone, so a sheet set to block goes on blocking between routines.
void Spotlight::Clear() {
  if (lifted) lifted->GetNode().Destroy();
  lifted = nullptr;
  // A fade still under way would bring the dimming back after the alpha is set to 0.
  Tween::KillOf(*mask);
  mask->SetAlpha(0);
  hole->GetNode().SetActive(false);
  note->SetActive(false);
  txtTabTocontinue->GetNode().SetActive(false);
  btnTabToContinue->SetActive(false);
  hand->SetActive(false);
}

}  // namespace vantor
