/*
 * Gives the event popups their shared decoration, countdown and closing. `Push` starts the
 * ornaments and the countdown, and `InEnd` the title's shine. On the way out `Pop` stops the
 * countdown at once, while the ornaments and the shine run on until `OutEnd`.
 */
#include "shop/events/event_popup.h"

#include <fmt/format.h>

#include "foundations/decor/shiny_effect.h"
#include "foundations/formatting.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/notification_hub.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kSwellSeconds = 0.5f;

}  // namespace

void EventPopup::EventClose() { Ui().Remove(*this); }

void EventPopup::Push() {
  UiPopup::Push();
  for (const Ornament& ornament : ornaments) ornament.Start();
  countdown.Start(*this, [this] { UpdateTimer(); });
}

void EventPopup::Pop() {
  countdown.Stop();
  UiPopup::Pop();
  // What was done in the popup can change the home page's content and badges.
  Screens().uiHome->UpdateHomeContent();
  Screens().uiHome->Badges().UpdateNotification();
}

void EventPopup::UnPeek() {
  UiPopup::UnPeek();
  Refresh();
}

void EventPopup::InEnd() {
  if (shine) shine->PlayEffect();
}

void EventPopup::OutEnd() {
  if (shine) shine->KillEffect();
  // These tweens loop forever, so without this the next `Push` would add a second one to the same
  // node.
  for (const Ornament& ornament : ornaments) Tween::KillOf(*ornament.node);
  UiPopup::OutEnd();
}

// A positive `turnSeconds` makes the ornament spin; otherwise it pulses. A full relative turn ends
// at the angle it began with, so the loop shows no jump.
void EventPopup::Ornament::Start() const {
  if (turnSeconds > 0) {
    Tween::Rotate(*node, -360, turnSeconds).Relative().Ease(Ease::Linear).Loops(Tween::kForever);
    return;
  }
  // A pulse killed midway leaves an odd scale, which would become the new low point.
  node->SetScale(1);
  Tween::Scale(*node, pulseScale, kSwellSeconds)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::BackAndForth);
}

Node& EventPopup::AddRays(kit::Parent parent, kit::Place place, float turnSeconds) {
  Image& rays = kit::Panel(parent, place, "ui/kit/rays", kit::kGold.WithAlpha(0.7f));
  rays.SetBlend(Blend::Additive);
  ornaments.push_back({.node = rays.GetNode(), .turnSeconds = turnSeconds});
  return rays.GetNode();
}

Node& EventPopup::AddBanner(kit::Parent body, Picture picture) {
  return kit::Icon(body, picture, kit::Top(0, -262, 940, 352)).GetNode();
}

// The title's parent must carry an `Image`, as the shine is added to that.
void EventPopup::AddShine(const Label& title) {
  AutoStartShinyEffect::AddTo(*title.GetNode().Parent()->Get<Image>());
  shine = GetNode().Add<ShinyEffectHub>();
}

// `secondsPast` is negative while time remains; above 0 the text is empty, without `before` and
// `after`.
std::string TimeLeftText(std::int64_t secondsPast, int hourDigits, std::string_view before,
                         std::string_view after) {
  if (secondsPast > 0) return {};
  return fmt::format("{}{}{}", before, FormatTimeShop(secondsPast, hourDigits), after);
}

}  // namespace vantor
