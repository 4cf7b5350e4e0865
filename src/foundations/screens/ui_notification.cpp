/*
 * Shows one line of text that rises 200 units while it fades out over 1.5 seconds. All messages
 * share one label, so a new one replaces the text and restarts the animation.
 */
#include "foundations/screens/ui_notification.h"

#include "foundations/kit/kit.h"

namespace vantor {
namespace {

constexpr float kRiseUnits = 200;
constexpr float kRiseSeconds = 1.5f;
constexpr int kToastOrder = 90;

}  // namespace

UiNotification& UiNotification::Build(Node& parent) {
  Node& sheet = kit::Sheet(parent, "UiNotification", kToastOrder, SortingLayer::Tutorial);
  Node& rect = kit::Group(sheet, "Toast", kit::Centre(0, 0, 900, 110));
  kit::Panel(rect, kit::Fill(), "ui/kit/pill");
  auto& toast = rect.Add<UiNotification>();
  toast.cg = rect.Add<FadeGroup>(0.f);
  toast.txtNoti = kit::Text(rect, "", kit::Fill(40, 14, 40, 14), kit::kBody.Sized(46));
  return toast;
}

void UiNotification::PushNoti(std::string_view text) {
  // Must come first: a finished toast rests at height 200, and without the reset the next would
  // have no way left to rise.
  Poolling();
  txtNoti->SetText(text);
  cg->SetAlpha(1);
  Tween::AnchoredMoveY(GetNode(), kRiseUnits, kRiseSeconds).Ease(Ease::Linear);
  // Both linear, as every toast of the game has always risen and faded.
  Tween::Fade(*cg, 0, kRiseSeconds).Ease(Ease::Linear);
}

void UiNotification::Poolling() {
  Tween::KillOf(GetNode());
  Tween::KillOf(*cg);
  GetNode().SetAnchoredPosition({0, 0});
  cg->SetAlpha(0);
}

}  // namespace vantor
