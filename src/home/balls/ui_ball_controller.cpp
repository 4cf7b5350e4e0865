/*
 * Switches the collection page between the balls, the heroes and a locked notice, and floats a
 * short text over it. Both views are built once and stay in the hub; ActivePage decides which is
 * active, and the caller then refreshes the one it asked for.
 */
#include "home/balls/ui_ball_controller.h"

#include "foundations/kit/kit.h"
#include "home/balls/ui_balls.h"
#include "home/heroes/ui_heroes.h"
#include "home/locked_notice.h"
#include "home/shell/ui_home.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

constexpr float kFloatFromY = 200;
constexpr float kFloatToY = 500;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeInSeconds = 1;
// Fading in and out takes 1 + 0.5 seconds, as long as the rise, so the text vanishes just as it
// stops moving.
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void UIBallController::Build(UiHub& hub) {
  Node& page = hub.uiHome->Page(kBallsPage);
  auto& controller = page.Add<UIBallController>();
  hub.uiBalls = UiBalls::Build(kit::Group(page, "UiBalls"));
  hub.uiHero = UIHeroes::Build(kit::Group(page, "UIHeroes"));
  controller.txtLock = BuildLockedNotice(page, "ui/icons/tab_balls", "COLLECTION");
  controller.txtHero = kit::Text(page, "", kit::Sized(800, 100), kit::kTitle.Tinted(kit::kGreen));
  hub.uiBallController = controller;
  hub.uiHome->AddPage(controller);
}

void UIBallController::Refresh() {
  ActivePage(View::Balls);
  Screens().uiBalls->Refresh();
}

void UIBallController::EventHero() {
  ActivePage(View::Heroes);
  Screens().uiHero->Refresh();
}

void UIBallController::ActivePage(View view) {
  // While upgrades are closed both views stay hidden, whichever was asked for.
  const bool open = UpgradesAreOpen();
  txtLock->SetActive(!open);
  Screens().uiBalls->GetNode().SetActive(open && view == View::Balls);
  Screens().uiHero->GetNode().SetActive(open && view == View::Heroes);
}

void UIBallController::EventShowHeroInfo(std::string_view text) {
  // A new text may arrive while the last is still rising, so that tween is killed and opacity and
  // height start afresh.
  floating.Kill();
  txtHero->SetText(text).SetAlpha(0);
  txtHero->GetNode().SetAnchoredPosition({0, kFloatFromY});
  floating =
      Tween::Sequence(*this)
          .Append(Tween::Fade(*txtHero, 1, kFadeInSeconds))
          .Append(Tween::Fade(*txtHero, 0, kFadeOutSeconds))
          .Insert(
              0,
              Tween::AnchoredMoveY(txtHero->GetNode(), kFloatToY, kRiseSeconds).Ease(Ease::Linear));
}

}  // namespace vantor
