#pragma once

#include <array>

#include "data/kinds/game_mode.h"
#include "data/kinds/resources_type.h"
#include "engine/scene/signal.h"
#include "foundations/screens/ui_base_view.h"
#include "home/shell/home_canvas.h"
#include "home/shell/home_start_up.h"

namespace vantor {

class CampaignPage;
class NotificationHub;
class SlideBar;
class SnapScroller;
class TopBar;
class UiHub;

/// The screen between runs: five swiped pages between the counters and the tab bar. It starts the
/// runs, and redraws whenever the player's state changes.
class UiHome final : public UiBaseView {
 public:
  static constexpr int kDailyModeStamina = 15;

  /// Makes the shell with empty pages, and enters it in the hub.
  static UiHome& Build(UiHub& hub);

  /// The home has come up, at the start of the app or after a battle.
  Signal<> entered;
  /// The offers and events on the home page are to be redrawn.
  Signal<> contentRefreshed;
  /// The coin or the gem counter was tapped; the shop page is chosen next.
  Signal<ResourcesType> counterTapped;

  /// The node to build a page in; `AddPage` then enters what was built.
  Node& Page(int index) const;
  void AddPage(IHomeCanvas& page);

  TopBar& Counters() const { return *topBar; }
  SlideBar& Tabs() const { return *slideBar; }
  CampaignPage& Campaign() const;
  NotificationHub& Badges() const { return *badges; }
  HomeStartUp& StartUp() { return startUp; }

  int CurrentPage() const;
  /// With `setDefault`, a page that is already current is chosen afresh.
  void SetPage(int indexPage, bool setDefault = false);
  /// Whether the pages and both bars take touches.
  void SetRaycaster(bool active);
  /// Switches the pages' touches, of which only the current page's come on, and the home's own
  /// as `SetRaycaster` does once the shop's tutorial is done; until then that tutorial decides.
  void SetStateUi(bool state);
  /// Hides the icons and red dots of the tab bar until the next refresh.
  void HideSlideBar();
  /// Starts a run, or offers stamina to a player who lacks it.
  void EventButtonPlay(bool addStamina, GameMode mode);
  /// Decides what greets the player now, unless a battle is on its way or under way.
  void ShowTutorial();
  void RefreshUIResources();
  void UpdateHomeContent() const { contentRefreshed.Emit(); }
  /// Whether this build or this device may open the developer panel.
  static bool ToolHack();

  void Push() override;
  void Pop() override;
  void Refresh() override;

  void OnCreate() override;
  void Arrange() override;

 private:
  struct PageSlot {
    Ref<Canvas> canvas;
    Ref<IHomeCanvas> content;
  };

  void OnChangerPage();
  void OpenShopFor(ResourcesType currency);
  void OpenStaminaPopup();
  void DisablePagesBut(int kept);

  std::array<PageSlot, kHomePageCount> homeCanvas;
  Ref<SnapScroller> scroller;
  Ref<TopBar> topBar;
  Ref<SlideBar> slideBar;
  Ref<NotificationHub> badges;
  HomeStartUp startUp;
  bool pushedBefore = false;
  /// False from the moment a battle is decided on until the home is pushed again.
  bool playerIsHome = false;
};

}  // namespace vantor
