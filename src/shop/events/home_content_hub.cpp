/*
 * Fills the two icon columns of the campaign page and keeps them current. Build makes a slot and
 * an icon node for each Entry, then connects two signals: contentRefreshed leads to
 * CheckProgressUI, which unlocks what is due and decides which slots are active, and activeChanged
 * starts or stops both the countdown and the hopping. Visibility is set on the slot and movement
 * on the icon inside it, so neither disturbs the other. Both arrays must be full before a signal
 * fires, as the handlers dereference their elements unchecked.
 */
#include "shop/events/home_content_hub.h"

#include "data/data_dynamic.h"
#include "engine/math/random.h"
#include "foundations/kit/kit.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/notification_hub.h"
#include "home/shell/ui_home.h"
#include "shop/events/event_popup.h"
#include "shop/tasks/popup_growth_fund.h"
#include "shop/time/time_hub.h"

namespace vantor {
namespace {

constexpr int kTasksFromLevel = 2;
constexpr int kSeasonFromZone = 3;
constexpr int kDailyPacksFromZone = 6;

constexpr float kRestSeconds = 1.5f;
constexpr float kHopStepSeconds = 0.2f;
constexpr float kHopUnits = 45;

/// Stretches on the way up and squashes on landing, twice.
Tween Hop(Node& icon) {
  const auto rise = [&icon](float y) {
    return Tween::LocalMoveY(icon, y, kHopStepSeconds).Ease(Ease::Linear);
  };
  const auto shape = [&icon](Vec2 scale) {
    return Tween::Scale(icon, scale, kHopStepSeconds).Ease(Ease::Linear);
  };
  // A joined shape runs along with the rise or fall before it, so a round is three steps of 0.2 s
  // and the two rounds take 1.2 s. The last step returns the scale to 1, where the second round
  // starts.
  return Tween::Sequence(icon)
      .Append(rise(kHopUnits))
      .Join(shape({0.85f, 1.15f}))
      .Append(rise(0))
      .Join(shape({1.15f, 0.85f}))
      .Append(shape({1, 1}))
      .Loops(2);
}

}  // namespace

void HomeContentHub::Build(UiHub& hub) {
  using namespace kit;
  UiHome& home = *hub.uiHome;
  CampaignPage& page = home.Campaign();
  auto& sidebar = page.GetNode().Add<HomeContentHub>();
  Node& left = Column(page.room.leftSidebar, Fill(), 0);
  Node& right = Column(page.room.rightSidebar, Fill(), 0);

  const auto add = [&](Node& column, Entry entry, const char* name, const char* caption,
                       Picture icon, const auto& screen) -> UIButton& {
    sidebar.slots[entry] = Group(column, "Slot", Sized(160, 200));
    sidebar.icons[entry] = Group(sidebar.slots[entry], "Icon", Sized(136));
    // The screen is held by reference and read at the tap, so the hub may receive it after this
    // build, but the hub must outlive the tile.
    return TileButton(sidebar.icons[entry], name, icon, caption, Sized(136))
        .SetUpEvent(sidebar, [&screen] { screen.Open(); });
  };
  const auto dot = [&](Notice notice, UIButton& tile) {
    home.Badges().Attach(notice, RedDot(tile));
  };
  // Needs the icon that `add` stores, so it is called after it. As a child of the icon, the label
  // hops along.
  const auto timer = [&](Entry entry) -> Label& {
    return Text(sidebar.icons[entry], "", Bottom(0, 34, 150, 38),
                kSmall.Sized(30).Tinted(kGold).OneLine());
  };
  dot(Notice::OfflineEarning,
      add(left, kOffline, "Offline", "Offline", "ui/icons/side_offline", hub.popupAfk));
  dot(Notice::DailyTask,
      add(left, kDailyTask, "DailyTasks", "Tasks", "ui/icons/side_tasks", hub.popupDailyTask));
  dot(Notice::SevenDays,
      add(left, kSevenDays, "SevenDays", "7 Days", "ui/icons/side_seven_days", hub.popup7Days));
  dot(Notice::GrowthFund,
      add(right, kGrowthFund, "GrowthFund", "Fund", "ui/icons/side_fund", hub.popupGrowthFund));
  add(right, kSuperPack, "SuperPack", "Super", "ui/icons/side_super_pack", hub.popupSuperPack);
  dot(Notice::TimePack,
      add(right, kDailyPack, "DailyPacks", "Packs", "ui/icons/side_daily_pack", hub.uiTimePack));
  sidebar.txt7DayTime = timer(kSevenDays);
  sidebar.txtSuperPackTime = timer(kSuperPack);

  home.contentRefreshed.Connect(sidebar, &HomeContentHub::CheckProgressUI);
  page.activeChanged.Connect(sidebar, &HomeContentHub::ActiveTimer);
  page.activeChanged.Connect(sidebar, &HomeContentHub::ActionAnimationIcons);
}

void HomeContentHub::CheckProgressUI() {
  PacksData& packs = DataDynamic::PacksData();
  const bool hasTasks = DataDynamic::PlayerData().Level >= kTasksFromLevel;
  const int zone = DataDynamic::ZoneData().ZoneUnlocked;

  packs.AfkData.GetAfkTime();  // the first visit home starts the accrual
  TimeHub::UnlockDailyTask(hasTasks);
  // The reset goes before the question whether the time is up; below level 2 neither is called.
  if (hasTasks) packs.Pack7DaysData.ResetTime();
  const bool sevenDaysRun = hasTasks && !packs.Pack7DaysData.IsTimeUp();
  TimeHub::Unlock7Days(sevenDaysRun);
  packs.SeasonPassData.IsTimeUp();  // takes the higher stamina maximum back after the season
  TimeHub::UnlockSeasonPass(zone >= kSeasonFromZone);

  slots[kDailyTask]->SetActive(hasTasks);
  slots[kSevenDays]->SetActive(sevenDaysRun);
  slots[kGrowthFund]->SetActive(!PopupGrowthFund::CheckDone() &&
                                zone >= GrowthFundData::kUnlockZone);
  slots[kSuperPack]->SetActive(!packs.SuperPackData.IsTimeUp());
  slots[kDailyPack]->SetActive(zone >= kDailyPacksFromZone);
  UpdateTimers();
}

void HomeContentHub::ActiveTimer(bool on) {
  // Stops in both cases, so a second `on` begins the beat afresh.
  countdown.Stop();
  if (on) countdown.Start(*this, [this] { UpdateTimers(); });
}

void HomeContentHub::UpdateTimers() {
  const PacksData& packs = DataDynamic::PacksData();
  // The last argument is the least number of hour digits: five hours begin with 5 here and with 05
  // below.
  txt7DayTime->SetText(TimeLeftText(packs.Pack7DaysData.GetRefreshTime(), 1));
  txtSuperPackTime->SetText(TimeLeftText(packs.SuperPackData.GetRefreshTime(), 2));
}

void HomeContentHub::ActionAnimationIcons(bool on) {
  attention.Stop();
  for (const Ref<Node>& icon : icons) {
    // Stopping the routine does not end a hop already under way, so its tweens are killed too, and
    // an icon caught in mid-air is put back.
    Tween::KillOf(*icon);
    icon->SetLocalPosition({});
    icon->SetScale(1);
  }
  if (on) attention = Run(DrawAttention());
}

Routine HomeContentHub::DrawAttention() {
  for (;;) {
    co_await RealSeconds(kRestSeconds);
    // Takes the icon drawn last time and draws the next one. iRandom starts at 0, so the very
    // first is kDailyTask, before the shuffled rounds begin.
    const Ref<Node> icon = icons.at(std::exchange(iRandom, NextIcon()));
    if (!icon->IsActive()) continue;
    const Tween hop = Hop(*icon);
    co_await Until([&hop] { return !hop.IsActive(); });
  }
}

int HomeContentHub::NextIcon() {
  // Refilled only when empty, so six draws give six different entries. The last of one round may
  // also be the first of the next.
  if (listIndex.empty()) {
    for (int entry = 0; entry < kEntryCount; ++entry) listIndex.push_back(entry);
    Random::Looks().Shuffle(listIndex);
  }
  const int next = listIndex.back();
  listIndex.pop_back();
  return next;
}

}  // namespace vantor
