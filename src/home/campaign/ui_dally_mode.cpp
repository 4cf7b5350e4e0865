/*
 * Runs the panel on which the player picks a daily mode. `Active` fades it in and starts a
 * countdown that redraws the cards, and `Close` fades it out and gives the touches back to the
 * campaign page. Which mode is open follows from the weekday, and how many entries are left from
 * the save. Both are read afresh on each redraw.
 */
#include "home/campaign/ui_dally_mode.h"

#include <fmt/format.h>

#include "battle/developer_switches.h"
#include "data/data_dynamic.h"
#include "data/game_time.h"
#include "foundations/formatting.h"
#include "foundations/kit/kit.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kFadeSeconds = 0.2f;

int EntriesLeft(GameMode mode) {
  const DailyModeData& today = DataDynamic::DailyModeData();
  // Every mode but Gold Miner counts as Piece Trial here, so only these two may be passed.
  return mode == GameMode::GoldMiner ? today.GoldMinnerQuantity : today.PieceTrialQuantity;
}

void TakeEntry(GameMode mode) {
  DailyModeData& today = DataDynamic::DailyModeData();
  mode == GameMode::GoldMiner ? today.AddGoldMinner(-1) : today.AddPieceTrial(-1);
}

}  // namespace

bool UiDallyMode::IsOpenToday(GameMode mode) {
  using enum DayOfWeek;
  const DayOfWeek day = WeekdayOf(game_time::Now());
  if (day == Sunday || Switches().hackDailyMode) return true;
  const bool minersDay = day == Monday || day == Wednesday || day == Friday;
  // On a Tuesday `minersDay` is false, so Gold Miner gives false and Piece Trial gives true.
  return minersDay == (mode == GameMode::GoldMiner);
}

void UiDallyMode::Active() {
  // The covers are redrawn with the times, so that midnight closes a mode in an open panel too.
  countdown.Start(*this, [this] { UpdateUI(); });
  // The panel takes touches only once it is fully visible.
  Tween::Fade(*cgMain, 1, kFadeSeconds).Ease(Ease::Linear).OnComplete([this] {
    cgMain->SetBlocksTouches(true);
  });
}

void UiDallyMode::ResetUi() {
  countdown.Stop();
  cgMain->SetAlpha(0);
  cgMain->SetBlocksTouches(false);
}

void UiDallyMode::Close() {
  countdown.Stop();
  cgMain->SetBlocksTouches(false);
  // The page fades back in without taking touches, and gets them only when this panel has gone.
  Screens().uiHome->Campaign().ActiveHome(false, true);
  Tween::Fade(*cgMain, 0, kFadeSeconds).Ease(Ease::Linear).OnComplete([] {
    Screens().uiHome->Campaign().ActiveHome(true, false);
  });
}

void UiDallyMode::UpdateUI() {
  // Taken once, so that all cards show the same time.
  const std::string untilMidnight = FormatTime(DataDynamic::NewDay().GetCurrentTime());
  for (const ModeCard& card : cards) {
    card.cover->SetActive(!IsOpenToday(card.mode));
    card.txtEndsIn->GetNode().SetActive(IsOpenToday(card.mode));
    card.txtEntries->SetText(fmt::format("Entry lefts: {}", EntriesLeft(card.mode)));
    card.button->SetUsable(EntriesLeft(card.mode) > 0);
    card.txtEndsIn->SetText("Ends in: " + untilMidnight);
    card.txtOpensIn->SetText("Opens in: \n" + untilMidnight);
  }
}

void UiDallyMode::Play(GameMode mode) {
  if (EntriesLeft(mode) <= 0) return;
  // An entry is taken only while `CanPlayGame` holds, which is asked before the home starts the
  // run; the home is called either way. The redraw afterwards shows the new count.
  if (DataDynamic::StaminaData().CanPlayGame()) TakeEntry(mode);
  Screens().uiHome->EventButtonPlay(true, mode);
  UpdateUI();
}

}  // namespace vantor
