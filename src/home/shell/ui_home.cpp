/*
 * Drives the home between battles: the scroller says which page is current, and the canvases, tab
 * bar and counters follow it. `Push` resets the home to the campaign page with touches off, and
 * `Refresh` brings the saved state up to date, redraws from it, and lets `ShowTutorial` turn
 * touches back on. `playerIsHome` ties these together: while it is false, a refresh still redraws
 * but opens no popup and greets nobody. The pages have to be entered with `AddPage` before the
 * first push, because `Push` and `Refresh` both use the campaign page.
 */
#include "home/shell/ui_home.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/notification_hub.h"
#include "home/shell/slide_bar.h"
#include "home/shell/top_bar.h"
#include "platform/log.h"
#include "shop/time/time_hub.h"

namespace vantor {
namespace {

/// Until it is done, the shop's tutorial decides when the bars take touches.
constexpr int kShopTutorial = 2;

/// A page whose edge only touches the screen's is not in view.
bool IsInView(const Node& page) {
  // The margin of one pixel keeps a neighbour that rests almost exactly one screen width away from
  // counting as visible.
  return std::abs(page.Position().x) < kScreenInWorld.Size().x - kUnitsPerPixel;
}

}  // namespace

void UiHome::OnCreate() {
  Bus().AddListener(EventKey::EventRefreshHome, *this, &UiHome::Refresh);
  Bus().AddListener(EventKey::StartPlaying, *this, [this] { playerIsHome = false; });
  Bus().AddListener<EventStateChanged>(*this, [this](const EventStateChanged& change) {
    // Recovered stamina changes one box, so the full `Refresh`, with its popups, is not run for
    // it.
    if (change.What == StateChange::StaminaRecovered) RefreshUIResources();
  });
}

Node& UiHome::Page(int index) const { return homeCanvas.at(index).canvas->GetNode(); }

void UiHome::AddPage(IHomeCanvas& page) { homeCanvas.at(page.GetIndex()).content = page; }

// The cast is unchecked: the content entered under `kCampaignPage` must really be a
// `CampaignPage`.
CampaignPage& UiHome::Campaign() const {
  return static_cast<CampaignPage&>(*homeCanvas[kCampaignPage].content);
}

bool UiHome::ToolHack() { return Switches().toolHack || Switches().IsUserTest(); }

// The exchange gives false on the first push, so `StartsInFirstBattle` decides; on later pushes it
// gives true and the player counts as home without that question.
void UiHome::Push() {
  // A new player only passes through, on the way into the first battle.
  playerIsHome = std::exchange(pushedBefore, true) || !Manager().StartsInFirstBattle();
  ShowCanvas();
  // Touches stay off until `ShowTutorial` gets true from `Greet`.
  SetRaycaster(false);
  Campaign().Reset();
  scroller->JumpToPage(kCampaignPage, true);
  // Nothing of the home stirs behind the fade into the first battle.
  if (!playerIsHome) slideBar->ResetBot();
  UiBaseView::Push();
  entered.Emit();
}

void UiHome::Pop() {
  playerIsHome = false;
  // No page has the index `kHomePageCount`, so this disables all of them.
  DisablePagesBut(kHomePageCount);
  HideSlideBar();
  HideCanvas();
  UiBaseView::Pop();
}

void UiHome::Refresh() {
  // Stamina and the change of day are settled first, so that what is drawn below shows their
  // results.
  DataDynamic::StaminaData().CheckMaxStamina();
  TimeHub::OnNewDay();

  slideBar->SetCanvasState(true);
  slideBar->LoadState();
  topBar->UpdateUI();
  RefreshUIResources();
  Campaign().UpdateUI();
  UpdateHomeContent();
  badges->UpdateNotification();

  // The unlock popup is asked to open before a greeting is chosen; on closing, it calls
  // `ShowTutorial` again itself.
  if (playerIsHome) Screens().uiUnlockContent.Open();
  ShowTutorial();
}

void UiHome::ShowTutorial() {
  if (playerIsHome && startUp.Greet()) SetRaycaster(true);
}

void UiHome::RefreshUIResources() { topBar->UpdateResourceBox(CurrentPage() == kAbilityPage); }

void UiHome::SetRaycaster(bool active) {
  if (GetCanvas().TakesInput() != active) Log::Info("SetRaycaster:{}", active);
  SetInput(active);
}

void UiHome::SetStateUi(bool state) {
  if (DataDynamic::TutorialData().CheckTusCompleted(kShopTutorial)) SetInput(state);
  for (int index = 0; index < kHomePageCount; ++index) {
    homeCanvas[index].canvas->SetTakesInput(state && index == CurrentPage());
  }
}

void UiHome::HideSlideBar() { slideBar->SetCanvasState(false); }

int UiHome::CurrentPage() const { return scroller->CurrentPage(); }

void UiHome::SetPage(int indexPage, bool setDefault) { scroller->SetPage(indexPage, setDefault); }

void UiHome::OnChangerPage() {
  const int page = CurrentPage();
  slideBar->OnChanger(page, scroller->PreviousPage());
  DisablePagesBut(page);
  homeCanvas[page].canvas->SetEnabled(true);
  homeCanvas[page].canvas->SetTakesInput(true);
  if (const auto& content = homeCanvas[page].content) content->OnChanger();
  RefreshUIResources();
}

// Takes away touches and tells the content, but leaves the canvases enabled: a page being swiped
// away must still be drawn until `Arrange` finds it out of view.
void UiHome::DisablePagesBut(int kept) {
  for (int index = 0; index < kHomePageCount; ++index) {
    if (index == kept) continue;
    homeCanvas[index].canvas->SetTakesInput(false);
    if (const auto& content = homeCanvas[index].content) content->Disable();
  }
}

void UiHome::Arrange() {
  if (!IsShown()) return;
  for (int index = 0; index < kHomePageCount; ++index) {
    if (index == CurrentPage()) continue;
    const auto& [canvas, content] = homeCanvas[index];
    const bool inView = IsInView(canvas->GetNode());
    // `Preview` runs once as a page slides in, so the test must come before `SetEnabled` changes
    // what `IsEnabled` answers.
    if (inView && !canvas->IsEnabled() && content) content->Preview();
    canvas->SetEnabled(inView);
  }
}

void UiHome::EventButtonPlay(bool addStamina, GameMode mode) {
  StaminaData& stamina = DataDynamic::StaminaData();
  if (!stamina.CanPlayGame()) return OpenStaminaPopup();

  SetRaycaster(false);
  Level().SetupInGame();
  Manager().mode = mode;
  Manager().SetState(GameState::StartPlaying);
  // The amount is negative, so energy goes down: by `kRunCost` in the normal mode and by 15 in any
  // other. Without `addStamina` nothing is charged here.
  if (addStamina) {
    stamina.AddEnergy(mode == GameMode::Normal ? -StaminaData::kRunCost : -kDailyModeStamina);
  }
  ReportTask(TypeMission::SG, 1);
}

void UiHome::OpenStaminaPopup() {
  if (const auto& popup = Screens().popupStamina.View()) Ui().RemoveStamins(*popup);
  Screens().popupStamina.Open();
}

void UiHome::OpenShopFor(ResourcesType currency) {
  counterTapped.Emit(currency);
  SetPage(kShopPage, true);
}

}  // namespace vantor
