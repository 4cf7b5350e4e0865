/*
 * Shows one of the fund's two tracks at a time, chosen by currentPage, and pays its rewards once
 * that track is owned. The helpers at the top pick the flag, records and table rows of a track, so
 * the methods below serve both. An entry's Type is its row in the table and the id of its Task.
 */
#include "shop/tasks/popup_growth_fund.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/growth_fund_default.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/notification_hub.h"
#include "home/shell/ui_home.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

using enum ResourcesType;
using Track = PopupGrowthFund::Track;

GrowthFundData& Fund() { return DataDynamic::PacksData().GrowthFundData; }

const GrowthFundDefault& Table() { return DataConstants::GrowthFundData(); }

bool& Owned(Track track) {
  return track == Track::kByLevel ? Fund().IsPurchasedIAP1 : Fund().IsPurchasedIAP2;
}

std::vector<GrowthFundItemData>& Entries(Track track) {
  return track == Track::kByLevel ? Fund().GrowthFund1Data : Fund().GrowthFund2Data;
}

// Zone rewards are listed from here both for the row and for Claim, so what is shown is what is
// paid.
IapData LinesOf(Track track, int row) {
  if (track == Track::kByLevel) return {{Gem, Table().GrowthFund1.at(row).GemAmount}};
  const GrowthFund2Info& bundle = Table().GrowthFund2.at(row);
  return {{Coin, bundle.CoinAmount},
          {Crystal, bundle.CrystalAmount},
          {BallPiece, bundle.CardBallAmount},
          {HeroPiece, bundle.CardHeroAmount}};
}

Task Describe(Track track, const GrowthFundItemData& entry) {
  const int row = entry.Type;
  Task task{.id = row};
  if (track == Track::kByLevel) {
    task.state = Task::StateOf(Table().CanClaimGF1(row), entry.IsClaimed);
    task.title = fmt::format("Reach Lv.{}", Table().GrowthFund1.at(row).TargetLevel);
    task.prizes = {Task::Prize::Of(Gem, Table().GrowthFund1.at(row).GemAmount)};
    return task;
  }
  const GrowthFund2Info& bundle = Table().GrowthFund2.at(row);
  task.state = Task::StateOf(Table().CanClaimGF2(row), entry.IsClaimed);
  task.title = fmt::format("Win Zone {}", bundle.TargetZone);
  for (const IapValues& line : LinesOf(track, row)) {
    // Only the piece prizes carry a rarity of their own from the bundle; coins and crystals get a
    // common tile.
    const Rarity tile = line.Type == BallPiece   ? bundle.CardBallRarity
                        : line.Type == HeroPiece ? bundle.CardHeroRarity
                                                 : Rarity::Common;
    task.prizes.push_back(Task::Prize::Of(line.Type, line.Quantity, tile));
  }
  return task;
}

}  // namespace

// Looks at the level track alone, so the fund can be done with zone rewards unclaimed. An empty
// list counts as done.
bool PopupGrowthFund::CheckDone() {
  return Fund().IsDone = std::ranges::all_of(Entries(kByLevel), &GrowthFundItemData::IsClaimed);
}

void PopupGrowthFund::EventPurchaseIAP(Track track) {
  Owned(track) = true;
  ShowTrack(track);
}

void PopupGrowthFund::Push() {
  Fund().IsOpened = true;
  // Set before the base Push, so that each opening starts on the level track.
  currentPage = kByLevel;
  TaskPopup::Push();
}

void PopupGrowthFund::InEnd() {
  TaskPopup::InEnd();
  // Cleared before the badge is updated, so that an update that reads the flag finds the new
  // value.
  Fund().HaveNoti = false;
  Screens().uiHome->Badges().UpdateNotification(Notice::GrowthFund);
}

void PopupGrowthFund::ShowTrack(Track track) {
  currentPage = track;
  Rewind();
}

void PopupGrowthFund::Refresh() {
  TaskPopup::Refresh();
  for (const Track track : {kByLevel, kByZone}) {
    const Header& header = headers.at(track);
    header.tab->SetSelected(track == currentPage);
    header.page->SetActive(track == currentPage);
    header.offer->SetActive(!Owned(track));
    header.ownedNote->SetActive(Owned(track));
  }
}

std::vector<Task> PopupGrowthFund::Tasks() {
  std::vector<GrowthFundItemData>& entries = Entries(currentPage);
  // False sorts before true, so unclaimed entries lead and each group runs by Type: with only 0
  // claimed, 0, 1, 2 becomes 1, 2, 0. The record itself is reordered, which is why Claim searches
  // by Type and not by position.
  std::ranges::sort(entries, {}, [](const GrowthFundItemData& entry) {
    return std::pair(entry.IsClaimed, entry.Type);
  });
  std::vector<Task> tasks;
  for (const GrowthFundItemData& entry : entries) tasks.push_back(Describe(currentPage, entry));
  return tasks;
}

bool PopupGrowthFund::RequireOwned() const {
  if (!Owned(currentPage)) Toast("Purchase the Growth Fund to get more rewards");
  return Owned(currentPage);
}

void PopupGrowthFund::Claim(const Task& task) {
  // Without the purchase nothing is marked or paid, and the reward stays claimable.
  if (!RequireOwned()) return;
  std::ranges::find(Entries(currentPage), task.id, &GrowthFundItemData::Type)->IsClaimed = true;
  if (CheckDone()) EventClose();
  Grant(LinesOf(currentPage, task.id));
}

// Replaces the base's jump to a page of the home: the popup just closes, after the hint if the
// track is not owned.
void PopupGrowthFund::Go(const Task&) {
  RequireOwned();
  EventClose();
}

}  // namespace vantor
