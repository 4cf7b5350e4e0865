/*
 * Assembles the home's node tree and wires its parts to `UiHome`. Page changes and taps on the
 * counters or tabs arrive as signals and end in the screen's own methods, while the pages stay
 * empty canvases for others to fill.
 */
#include "engine/render/canvas.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/kit/kit.h"
#include "home/shell/cloud_loop.h"
#include "home/shell/notification_hub.h"
#include "home/shell/slide_bar.h"
#include "home/shell/top_bar.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

// The position in this list is the page index, so entry i names the node that `Page(i)` returns.
constexpr std::array<const char*, kHomePageCount> kPageNames = {
    "ShopPage", "BallsPage", "CampaignPage", "AbilityPage", "SettingsPage"};

}  // namespace

UiHome& UiHome::Build(UiHub& hub) {
  auto ui = kit::Screen<UiHome>(hub, "UiHome", {.backdrop = "home/sky"});
  UiHome& home = ui.screen;
  CloudLoop::BuildSky(ui.body);

  home.scroller = SnapScroller::AddTo(kit::Group(ui.body, "Scroller"), kCampaignPage);
  // The handler uses the top bar and the slide bar, which are made further down, so no page change
  // may be raised before `Build` has finished.
  home.scroller->pageChanged.Connect(home, [&home](int) { home.OnChangerPage(); });
  for (int index = 0; index < kHomePageCount; ++index) {
    home.homeCanvas[index].canvas =
        kit::Group(home.scroller->Content(), kPageNames[index]).Add<Canvas>();
  }

  home.topBar = TopBar::Build(ui.body);
  home.topBar->tapped.Connect(home, [&home](ResourcesType counter) {
    counter == ResourcesType::Energy ? home.OpenStaminaPopup() : home.OpenShopFor(counter);
  });

  home.slideBar = SlideBar::Build(ui.body);
  home.slideBar->tapped.Connect(home, [&home](int page) { home.SetPage(page); });

  home.badges = home.GetNode().Add<NotificationHub>();
  // The red dots belong to the tab bar, so the badges can be attached only once it is built.
  home.badges->Attach(Notice::Shop, home.slideBar->Dot(kShopPage));
  home.badges->Attach(Notice::Ball, home.slideBar->Dot(kBallsPage));
  home.badges->Attach(Notice::Ability, home.slideBar->Dot(kAbilityPage));

  hub.uiHome = home;
  return home;
}

}  // namespace vantor
