/*
 * Works out what the two offline popups pay, shows it and pays it. PopupAfk measures a new Accrual
 * at each beat and again at a claim, so the amount paid is that of the moment of the tap and not
 * the one last drawn. PopupQuickReward pays a fixed bundle, limited by a count for stamina and a
 * flag for the video. Each claim checks its condition again before paying, and redraws at the end.
 */
#include "shop/events/popup_afk.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "shop/offers/iap_content.h"
#include "shop/reward/ui_reward.h"
#include "shop/time/time_hub.h"

namespace vantor {
namespace {

using enum ResourcesType;

constexpr int kQuickRewardFromLevel = 4;

AfkData& Afk() { return DataDynamic::PacksData().AfkData; }

int HighestZone() { return DataDynamic::ZoneData().ZoneUnlocked; }

/// What has accrued up to now, with its fractions.
struct Accrual {
  Accrual() {
    Afk().UpdateEndTime();
    // Whole minutes count: 605 seconds give 10. UpdateEndTime comes first, so that the span
    // reaches up to now.
    minutes = std::abs(Afk().GetTotalTime()) / 60;
    coin = Afk().GetCoin(HighestZone(), static_cast<float>(minutes));
    exp = Afk().GetExp(HighestZone(), static_cast<float>(minutes));
  }

  IapData Lines() const {
    // Fractions are cut off, so 12.9 coins make a line of 12, and 0.9 make none.
    IapData lines{{Coin, static_cast<int>(coin)}, {Exp, static_cast<int>(exp)}};
    std::erase_if(lines, [](const IapValues& line) { return line.Quantity <= 0; });
    return lines;
  }

  std::int64_t minutes = 0;
  float coin = 0;
  float exp = 0;
};

IapData QuickBundle() {
  // With zone 5 unlocked, four zones are won: 2800 coins and 1280 EXP.
  const int zonesWon = HighestZone() - 1;
  return {{Coin, 2000 + 200 * zonesWon}, {Exp, 800 + 120 * zonesWon}, {BallPiece, 4}};
}

bool CanClaimByStamina() {
  return Afk().QuickRewardRemain > 0 &&
         DataDynamic::StaminaData().Quantity >= PopupQuickReward::kStaminaCost;
}

}  // namespace

void AfkItems::Show(const IapData& lines) const {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->GetNode().SetActive(i < lines.size());
    if (i < lines.size()) ShowOfferLine(*tiles[i], lines[i]);
  }
}

void PopupAfk::Refresh() {
  const Accrual accrued;
  txtTime->SetText(
      fmt::format("Offline Time: {:02}h {:02}m", accrued.minutes / 60, accrued.minutes % 60));
  txtCoinInfo->SetText(fmt::format("{}/h", AfkData::CoinsPerHour(HighestZone())));
  txtExpInfo->SetText(fmt::format("{}/h", AfkData::ExpPerHour(HighestZone())));
  items.Show(accrued.Lines());
  emptyNote->SetActive(accrued.Lines().empty());
  btnClaim->SetUsable(Afk().CanNormalClaim());
  btnQuickReward->SetActive(DataDynamic::PlayerData().Level >= kQuickRewardFromLevel);
}

void PopupAfk::EventClaim() {
  if (!Afk().CanNormalClaim()) return;
  const Accrual accrued;
  Afk().ClaimCoin(accrued.coin);
  Afk().ClaimExp(accrued.exp);
  // The accrual holds its own numbers, so Lines() still gives the full amounts after the reset.
  Afk().ResetAfk();
  Grant(accrued.Lines());
  ReportTask(TypeMission::COE, 1);
  Refresh();
}

void PopupQuickReward::Refresh() {
  txtRemain->SetText(fmt::format("Remaining: {}", Afk().QuickRewardRemain));
  items.Show(QuickBundle());
  btnStamina->SetUsable(CanClaimByStamina());
  btnAds->SetUsable(!Afk().IsWatchedAds);
}

void PopupQuickReward::UpdateTimer() {
  TimeHub::WatchMidnight();
  Refresh();
}

void PopupQuickReward::ClaimByStamina() {
  if (!CanClaimByStamina()) return;
  Grant(QuickBundle());
  ReportTask(TypeMission::QOE, 1);
  DataDynamic::StaminaData().AddEnergy(-kStaminaCost);
  Afk().UpdateRemaining();
  Refresh();
}

void PopupQuickReward::ClaimByAds() {
  // The flag is asked first, so a used turn starts no video, and a video that could not start
  // leaves the turn unused.
  if (Afk().IsWatchedAds || !WatchAdvertisement()) return;
  Afk().IsWatchedAds = true;
  Grant(QuickBundle());
  ReportTask(TypeMission::QOE, 1);
  ReportTask(TypeMission::WA, 1);
  Refresh();
}

}  // namespace vantor
