/*
 * Draws the home's tab bar and animates a change of page in two stages. A tap only emits the page;
 * the bar moves when OnChanger is called, which slides the highlight and, on completion, calls
 * OnChangerEnd to bring every tab into its resting or selected pose. Both stages are kept in one
 * animation, so killing it stops whichever is running.
 */
#include "home/shell/slide_bar.h"

#include "foundations/kit/kit.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kTabUnits = 216;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSettleSeconds = 0.25f;

struct TabFace {
  const char* name;
  const char* icon;
  const char* caption;
};

constexpr std::array<TabFace, kHomePageCount> kFaces = {{
    {"TabShop", "ui/icons/tab_shop", "Shop"},
    {"TabBalls", "ui/icons/tab_balls", "Balls"},
    {"TabBattle", "ui/icons/tab_battle", "Battle"},
    {"TabAbilities", "ui/icons/tab_abilities", "Abilities"},
    {"TabSettings", "ui/icons/tab_settings", "Settings"},
}};

/// The frame is a light that sinks onto the chosen icon.
struct TabPose {
  float iconRise;
  float iconSide;
  float frameSide;
  float framePivot;
  Colour frameColour;
  float captionAlpha;
  float captionSeconds;
};

constexpr TabPose kResting{0, 120, 120, 0, kWhite.WithAlpha(0), 0, 0.1f};
// The frame's position stays at 250 and its pivot moves it: pivot 0 stands the 120-unit frame on
// that line, from 250 to 370, and pivot 1.25 hangs the 240-unit one below it, from 190 down to
// -50.
constexpr TabPose kSelected{75, 170, 240, 1.25f, kWhite.WithAlpha(0.4f), 1, kSettleSeconds};

// The campaign page is in the middle, so pages 0 to 4 lie at -432, -216, 0, 216 and 432, and five
// tabs of 216 fill the bar's 1080.
float TabX(int page) { return kTabUnits * static_cast<float>(page - kCampaignPage); }

}  // namespace

// The strip's centre is at 85 - 20 = 65 and its height is 210, so it runs from 40 below the
// screen's edge up to 170, which is kTabBarUnits.
SlideBar& SlideBar::Build(Node& screen) {
  // Wider than the screen and reaching below it, so that only its upper edge shows.
  Node& strip =
      Panel(screen, Bottom(0, kTabBarUnits / 2 - 20, 1160, kTabBarUnits + 40), kStrip).GetNode();
  strip.Add<TouchBlocker>();
  auto& bar =
      Group(screen, "SlideBar", Bottom(0, kTabBarUnits / 2, 1080, kTabBarUnits)).Add<SlideBar>();
  bar.highlight = Panel(bar, Centre(0, -5, kTabUnits, 250), "ui/kit/button_blue").GetNode();
  for (int page = 0; page < kHomePageCount; ++page) bar.tabs[page] = bar.BuildTab(page);
  return bar;
}

SlideBar::ButtonTab SlideBar::BuildTab(int page) {
  const TabFace& face = kFaces[page];
  Node& node = Group(*this, face.name, Centre(TabX(page), 0, kTabUnits, kTabBarUnits));
  ButtonTab tab;
  tab.frame = Glow(node, Centre(0, 250, kResting.frameSide), kResting.frameColour);
  tab.icon = Icon(node, face.icon, Sized(kResting.iconSide)).GetNode();
  tab.imgIconLock = Icon(tab.icon, "ui/icons/lock", BottomRight(-8, 20, 64)).GetNode();
  tab.imgIconLock->SetActive(false);
  tab.dot = RedDot(tab.icon);
  tab.txtDes = Text(node, face.caption, Bottom(0, 44, kTabUnits - 20, 52), kButton.Sized(42));
  tab.txtDes->SetAlpha(0);
  tab.btnTab = Tappable(node, face.name).SetUpEvent(*this, [this, page] { tapped.Emit(page); });
  tab.btnTab->staticAnim = true;
  return tab;
}

void SlideBar::LoadState() {
  for (const int page : {kBallsPage, kAbilityPage}) {
    tabs[page].imgIconLock->SetActive(!UpgradesAreOpen());
  }
}

void SlideBar::OnChanger(int page, int oldPage) {
  // A slide still under way could otherwise complete later and raise its own, outdated tab.
  animation.Kill();
  tabs[oldPage].frame->SetTint(kResting.frameColour);
  animation = Tween::AnchoredMoveX(*highlight, TabX(page), kSlideSeconds)
                  .Ease(Ease::Linear)
                  .OnComplete([this, page] { OnChangerEnd(page); });
}

void SlideBar::OnChangerEnd(int page) {
  animation = Tween::Sequence(*this);
  // Every tab is posed, not just the old and the new one, since a killed animation may have left
  // others part of the way.
  for (int index = 0; index < kHomePageCount; ++index) {
    const ButtonTab& tab = tabs[index];
    const TabPose& pose = index == page ? kSelected : kResting;
    Node& frame = tab.frame->GetNode();
    tab.frame->SetTint(pose.frameColour);
    for (const Tween& springy : {Tween::AnchoredMoveY(*tab.icon, pose.iconRise, kSettleSeconds),
                                 Tween::Resize(*tab.icon, Vec2(pose.iconSide), kSettleSeconds),
                                 Tween::Resize(frame, Vec2(pose.frameSide), kSettleSeconds)}) {
      animation.Insert(0, springy.Ease(Ease::OutBack));
    }
    animation
        .Insert(0, Tween::Pivot(frame, {0.5f, pose.framePivot}, kSettleSeconds).Ease(Ease::Linear))
        .Insert(0, Tween::Fade(*tab.txtDes, pose.captionAlpha, pose.captionSeconds));
  }
}

void SlideBar::ResetBot() {
  // A caption still fading in would undo the zero alpha set below.
  animation.Kill();
  for (const ButtonTab& tab : tabs) tab.txtDes->SetAlpha(0);
}

void SlideBar::SetCanvasState(bool status) {
  for (const ButtonTab& tab : tabs) tab.icon->SetActive(status);
  if (!status) ResetBot();
}

}  // namespace vantor
