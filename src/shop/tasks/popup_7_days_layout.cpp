/*
 * Builds the quest popup from the event's table: a banner with the timer, a track of chests, a row
 * of day tabs and the task list. Each chest and tab is wired to its index here and stored for the
 * Show methods, while the texts and pictures that depend on progress stay blank until a refresh.
 */
#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/task_tables.h"
#include "foundations/kit/kit.h"
#include "shop/tasks/popup_7_days.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kTrackUnits = 850;
/// Every so many chests, one is grander.
constexpr int kEpicChestEvery = 4;

}  // namespace

void Popup7Days::Build(UiHub& hub) {
  const Pack7DaysDefault& table = DataConstants::Pack7DaysData();
  auto ui = Popup<Popup7Days>(hub, "Popup7Days",
                              {.title = "7-Day Quest", .size{1000, 1700}, .ribbon = Hue::Purple});
  Popup7Days& popup = ui.screen;

  Node& banner = AddBanner(ui.body, "events/banner_seven_days");
  Text(banner, "Earn stars to open the chests!", Left(290, 70, 480, 130), kBody.Sized(50).Left());
  popup.timeLeft = Pill(banner, "ui/icons/clock", Left(290, -80, 480, 68));

  Node& track = Group(ui.body, "Chests", Top(-10, -520, kTrackUnits, 44));
  popup.bar = Bar(track, Fill());
  Icon(track, "ui/icons/star", Left(0, 4, 100));
  popup.points = Text(track, "", Left(0, -72, 110, 50), kBody.Tinted(kGold).OneLine());
  for (int chest = 0; chest < std::ssize(table.ListRewards); ++chest) popup.AddChest(track, chest);

  Node& tabs = Row(ui.body, Top(0, -694, 940, 108), 4);
  std::size_t longestDay = 0;
  for (int day = 0; day < std::ssize(table.List7Days); ++day) {
    popup.AddDay(tabs, day);
    // Rows are made once and shared by the days, so there must be enough for the longest one.
    // Refresh hides the spare rows and shows no task beyond the last.
    longestDay = std::max(longestDay, table.List7Days[day].TaskDaily.size());
  }
  popup.AddList(ui.body, 746, longestDay);
  popup.AddShine(*ui.title);

  hub.popup7Days = popup;
  hub.AddUiStart(UiStart::SevenDays, popup,
                 [] { return DataDynamic::PacksData().Pack7DaysData.CanOpen(); });
}

// ShowChest finds a chest by its place in listOpenChest, so chests must be added in order from 0.
// The table can hold at most 8, as at() throws for a chest without a fraction.
void Popup7Days::AddChest(Parent track, int chest) {
  // The first chest stands at 0.14 * 850 = 119, the last at 850, the track's end.
  const float x = kChestFractions.at(chest) * kTrackUnits;
  const int target = DataConstants::Pack7DaysData().ListRewards.at(chest).PointTarget;
  Node& glow = AddRays(track, Left(x, 8, 190), 5);
  Image& picture = Icon(track, {}, Left(x, 8, 92));
  Tappable(picture, fmt::format("PointChest{}", chest + 1)).SetUpEvent(*this, [this, chest] {
    OpenChest(chest);
  });
  Text(track, std::to_string(target), Left(x, -72, 92, 44), kSmall.OneLine());
  // Chests 3 and 7, the fourth and the eighth, are the epic ones.
  listOpenChest.push_back({picture, glow, (chest + 1) % kEpicChestEvery == 0});
}

// Days too must be added in order from 0, as ShowDay looks them up by index.
void Popup7Days::AddDay(Parent tabs, int day) {
  TabButton& tab =
      Tab(tabs, fmt::format("Day{}", day + 1), fmt::format("Day {}", day + 1), Sized(130, 108));
  tab.SetUpEvent(*this, [this, day] { ChooseDay(day); });
  tab.Caption().SetFontSize(36);
  listButtonDays.push_back(
      {tab, Icon(tab, "ui/icons/lock", TopRight(-18, -8, 52)).GetNode(), RedDot(tab)});
}

}  // namespace vantor
