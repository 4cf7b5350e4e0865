/*
 * Fills one row of the zone list and lets the player switch zones from it. Build makes a fixed set
 * of widgets, with enough enemy tiles for the zone with the most kinds, so UpdateUI can point the
 * same row at another zone by changing only texts, pictures and active states. The row stores the
 * zone number alone, and the tap and hold callbacks look up the rest when they fire.
 */
#include "home/campaign/zone_info_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "enemies/tables/enemy_info.h"
#include "foundations/formatting.h"
#include "home/frames/hold_for_info.h"

namespace vantor {
namespace {

using namespace kit;

/// Wide enough that the zone with the most kinds still gives each a fingertip's width.
constexpr float kEnemyRowUnits = 900;
constexpr float kEnemyGapUnits = 2;
constexpr float kLargestEnemyUnits = 104;

const Zone& RowOf(int zone) { return DataConstants::ZoneData().GetZone(zone); }

// Starts at one, so a row has a tile even if no zone lists an enemy.
std::size_t MostEnemyKinds() {
  std::size_t most = 1;
  for (const Zone& zone : DataConstants::ZoneData().Data)
    most = std::max(most, zone.Enemies.size());
  return most;
}

}  // namespace

void ZoneInfoItem::Build(Node& row) {
  Sized(920, 434).ApplyTo(row);
  auto& item = row.Add<ZoneInfoItem>();
  Panel(row, Fill(), kTile);
  item.btnLoadZone = Tappable(row, "Zone").SetUpEvent(item, [&item] { item.Pick(); });
  item.btnLoadZone->staticAnim = true;
  item.imgZone = Icon(row, {}, TopLeft(205, -158, 360, 270));
  item.txtZone = Text(row, "", TopLeft(650, -70, 480, 60), kButton.Tinted(kGold).Left());
  item.txtName = Text(row, "", TopLeft(650, -150, 480, 66), kButton.Sized(52).Left());
  item.txtWave = Text(row, "", TopLeft(650, -226, 480, 50), kBody.Tinted(kMist).Left());
  item.tick = Icon(row, "ui/icons/tick", TopRight(-70, -66, 84)).GetNode();
  item.BuildEnemyIcons(Row(row, Bottom(0, 80, kEnemyRowUnits, 110), kEnemyGapUnits));
  item.lock = Panel(row, Fill(), kTile, kBlack.WithAlpha(0.5f)).GetNode();
  Icon(item.lock, "ui/icons/lock", TopLeft(205, -158, 140));
}

void ZoneInfoItem::BuildEnemyIcons(Node& row) {
  for (std::size_t slot = 0; slot < MostEnemyKinds(); ++slot) {
    const Image& tile = Panel(row, Sized(kLargestEnemyUnits), kWell);
    infoEnemies.emplace_back(Icon(tile, {}, Fill(6)));
    // Captures the slot and not the enemy, because the row may show another zone by the time it is
    // held. The bounds check covers slots past that zone's kinds.
    HoldForInfo(tile, "Enemy", [this, slot](Vec2 position) {
      const auto& kinds = RowOf(zone).Enemies;
      if (slot < kinds.size()) Bus().Dispatch(EventKey::EventFrameEnemyInfo{kinds[slot], position});
    });
  }
}

void ZoneInfoItem::UpdateUI(int zoneNumber) {
  // The default argument keeps the stored number, which is 0 until a first call brings a real one.
  if (zoneNumber != kSameZone) zone = zoneNumber;
  const Zone& row = RowOf(zone);
  const bool unlocked = zone <= DataDynamic::ZoneData().ZoneUnlocked;
  txtZone->SetText(fmt::format("ZONE {}", zone));
  txtName->SetText(UpperCase(row.ZoneName));
  txtWave->SetText(fmt::format("Max Level: {}", row.MaxWave));
  imgZone->SetPicture(row.Info).SetGrey(!unlocked);
  tick->SetActive(zone == DataDynamic::ZoneData().Zone);
  lock->SetActive(!unlocked);
  btnLoadZone->SetLock(!unlocked);

  // A locked zone passes an empty list, which switches off every tile.
  DrawEnemies(unlocked ? row.Enemies : std::vector<EnemyDefine>());
}

void ZoneInfoItem::DrawEnemies(const std::vector<EnemyDefine>& kinds) {
  for (std::size_t slot = 0; slot < infoEnemies.size(); ++slot) {
    Node& tile = *infoEnemies[slot]->GetNode().Parent();
    tile.SetActive(slot < kinds.size());
    // Leaving here also keeps the division below from ever meeting an empty list.
    if (slot >= kinds.size()) continue;
    // The row is shared out evenly, less one gap per tile, and capped: 6 kinds give 900 / 6 - 2 =
    // 148, cut to 104, while 10 kinds give 88.
    const float share = kEnemyRowUnits / static_cast<float>(kinds.size()) - kEnemyGapUnits;
    tile.SetSize(Vec2(std::min(kLargestEnemyUnits, share)));
    infoEnemies[slot]->SetPicture(DataConstants::EnemyInfo().GetInfo(kinds[slot])->dataAsset);
  }
}

void ZoneInfoItem::Pick() const {
  // Written before the event goes out, so a listener that rereads the progress finds the new zone.
  DataDynamic::ZoneData().SetCurrentZone(zone);
  Ui().Pop();
  Bus().Dispatch(EventKey::EventRefreshHome);
}

}  // namespace vantor
