/*
 * Runs the season pass screen, its notes and the display of its home button. `Push` resets the
 * notes and the list, `InEnd` scrolls down to the player's level, and `Pop` refreshes the home.
 * `Refresh` reads everything from the season data, so it can follow any change.
 */
#include "shop/season/ui_season_pass.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/rectangles.h"
#include "home/shell/ui_home.h"
#include "shop/season/season_pass_item.h"

namespace vantor {
namespace {

constexpr float kNoteFadeSeconds = 0.15f;
constexpr float kNoteGrowSeconds = 0.25f;
constexpr float kScrollSeconds = 0.5f;
/// Up to this level the top of the list shows it.
constexpr int kLevelsInView = 5;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

SeasonPassData& Season() { return DataDynamic::SeasonPassData(); }

}  // namespace

void SeasonNote::Open() {
  GetNode().SetActive(true);
  // Starts from nothing each time, so a note that was closed springs up again.
  group->SetAlpha(0);
  panel->SetScale(0);
  Tween::Fade(*group, 1, kNoteFadeSeconds);
  Tween::Scale(*panel, 1.f, kNoteGrowSeconds).Ease(Ease::OutBack);
}

void UISeasonPass::Push() {
  premiumNote->Close();
  infoNote->Close();
  list->ScrollToTop();
  EventPopup::Push();
}

void UISeasonPass::InEnd() {
  EventPopup::InEnd();
  if (Season().CurrentLevel <= kLevelsInView) return;
  // `items` counts from 0, so level 6 gives index 3, the row of level 4.
  const Node& twoBelow = items.at(Season().CurrentLevel - 3)->GetNode();
  // Near the last levels the row cannot reach the top, so the scroll stops at the end of the list.
  const float offset = std::min(GetSnapYTo(*list, twoBelow).y, list->Range());
  Tween::AnchoredMoveY(list->Content(), offset, kScrollSeconds).Ease(Ease::Linear);
}

void UISeasonPass::Pop() {
  EventPopup::Pop();
  Screens().uiHome->Refresh();
}

void UISeasonPass::Refresh() {
  for (const Ref<SeasonPassItem>& item : items) item->UpdateUI();
  txtLevel->SetText(std::to_string(Season().CurrentLevel));
  bar->SetCount(Season().CurrentPoint, SeasonPassData::kPointsPerLevel);
  txtTitle->SetText(Season().IsActived ? "PURCHASED!"
                                       : "GET THE <color=#FEC700>SEASON PASS</color> NOW!");
  imgTick->SetActive(Season().IsActived);
  offer->SetActive(!Season().IsActived);
}

void UISeasonPass::UpdateTimer() {
  // Negated to give the time left, and cut to whole days: 200000 seconds read as 02, and less than
  // a day as 00.
  const std::int64_t days = -Season().GetRefreshTime() / kSecondsPerDay;
  const bool running = Season().IsRunning();
  txtTime->SetText(running ? fmt::format("{:02} day(s)", days) : "");
  txtPopupTime->SetText(running ? fmt::format("SEASON ENDS IN {:02} DAY(s)", days) : "");
}

void ButtonSeasonPass::UpdateUI() {
  GetNode().SetActive(Season().IsUnlocked);
  txtLevel->SetText(std::to_string(Season().CurrentLevel));
  // The cast keeps the fraction: 150 of 600 points fill 0.25 of the bar.
  bar->SetFill(static_cast<float>(Season().CurrentPoint) / SeasonPassData::kPointsPerLevel);
  imgCollect->SetActive(Season().CheckHaveClaimItem());
}

}  // namespace vantor
