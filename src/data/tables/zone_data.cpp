/*
 * Reads the campaign's zones and the two HP curves, and answers lookups by zone number. Each row
 * passes through ReadZone, which gathers tiers, bosses, drops and looks into one Zone. The checks
 * on tier order matter beyond loading: the unlock tests look only at a tier's first enemy, and the
 * wave calculator takes the number of open tiers as a range of indices. After reading, the
 * constructor shifts the list so that zone numbers are indices, then fills the tiers for play past
 * the last wave.
 */
#include "data/tables/zone_data.h"

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

constexpr int kShortCurveWaves = 40;
constexpr int kMostWaves = 60;

// A curve has one entry more than its waves, 41 or 61, so indices 0 to `waves` are all valid.
ZoneInfo ReadCurve(const Document& list, int waves) {
  return {ReadRows(list, waves + 1, waves + 1, ReadPositive)};
}

EnemyDefine ReadBoss(const Document& value) {
  const auto kind = ReadEnum<EnemyDefine>(value);
  value.Require(IsBossKind(kind), "expected a boss");
  return kind;
}

/// A tier is an object from each kind to its first wave.
EnemyZone ReadTier(const Document& object) {
  EnemyZone tier;
  for (const auto& [name, wave] : object.Members()) {
    // An unknown name becomes None, so the check below refuses it together with bosses.
    const EnemyDefine kind = EnumFromName<EnemyDefine>(name).value_or(EnemyDefine::None);
    wave.Require(kind != EnemyDefine::None && !IsBossKind(kind), "expected a unit");
    tier.Enemies.push_back({kind, wave.Int(1, kMostWaves)});
  }
  object.Require(!tier.Enemies.empty(), "a tier needs an enemy");
  // The first enemy must be the earliest, because its wave stands for the whole tier in
  // TierIsUnlocked. Equal waves are allowed.
  object.Require(std::ranges::is_sorted(tier.Enemies, {}, &EnemyTier::WaveUnlock),
                 "enemies must be in the order in which they unlock");
  return tier;
}

std::vector<EnemyZone> ReadTiers(const Document& list) {
  const auto firstWave = [](const EnemyZone& tier) { return tier.Enemies.front().WaveUnlock; };
  std::vector<EnemyZone> tiers = ReadRows(list, ReadTier);
  // Ensures that there is a tier to draw from at the start of a zone.
  list.Require(firstWave(tiers.front()) == 1, "the first tier must be open from wave 1");
  // Keeps the open tiers at the front of the list at any wave, so that counting them is enough to
  // know which they are.
  list.Require(std::ranges::is_sorted(tiers, {}, firstWave),
               "tiers must be in the order in which they unlock");
  return tiers;
}

// A kind that stands in several tiers is listed once for each. The centre boss is optional, but
// the end boss is always added, so it comes last.
std::vector<EnemyDefine> KindsMet(const Zone& zone) {
  std::vector<EnemyDefine> kinds;
  for (const EnemyZone& tier : zone.ZoneData) {
    for (const EnemyTier& enemy : tier.Enemies) kinds.push_back(enemy.Key);
  }
  if (zone.BossCenter != EnemyDefine::None) kinds.push_back(zone.BossCenter);
  kinds.push_back(zone.BossEnd);
  return kinds;
}

void ReadLook(const Document& look, Zone& zone) {
  zone.Background = look["background"].Text();
  zone.Info = look["vista"].Text();
  zone.Island = look["island"].Text();
  zone.NormalColor = look["cell"].Tint();
  zone.HighlightColor = look["otherCell"].Tint();
  zone.SquareColor = look["board"].Tint();
  zone.TopColor = look["top"].Tint();
  zone.DownColor = look["bottom"].Tint();
}

Zone ReadZone(const Document& row, const Document& looks) {
  Zone zone;
  zone.ZoneName = row["name"].Text();
  zone.MaxWave = row["waves"].Int(2, kMostWaves);
  zone.ZoneMultiply = row["multiplier"].Float();
  row.Require(zone.ZoneMultiply > 0, "the multiplier must be above 0");
  // Units and bosses share the coin value; only their hearts differ.
  const int coin = ReadPositive(row["coin"]);
  zone.UnitItems = {coin, ReadPositive(row["heart"])};
  zone.BossItems = {coin, ReadPositive(row["bossHeart"])};
  // Without this key BossCenter stays None, and KindsMet leaves it out.
  if (row.Has("centreBoss")) zone.BossCenter = ReadBoss(row["centreBoss"]);
  zone.BossEnd = ReadBoss(row["endBoss"]);
  // 0 means that no enemies come while the last boss lives, so SpawnOutZone is derived from it
  // rather than read.
  zone.IndexOutWave = row["reinforcementWaves"].Int(0, kMostWaves);
  zone.SpawnOutZone = zone.IndexOutWave > 0;
  zone.ZoneData = ReadTiers(row["tiers"]);
  // Has to follow the tiers and both bosses, from which it is gathered.
  zone.Enemies = KindsMet(zone);
  // The row names an entry of "looks", so several zones can share one look.
  ReadLook(looks[row["look"].Text()], zone);
  return zone;
}

}  // namespace

const ZoneData& DataConstants::ZoneData() { return Load<vantor::ZoneData>(); }

// Row 0 becomes a copy of zone 1, which moves each zone to the index of its number. With 20 rows
// in the table, Data holds 21 and ZoneLimit() is 20.
ZoneData::ZoneData(const Document& table)
    : ZoneInfo{ReadCurve(table["hpCurve40"], kShortCurveWaves),
               ReadCurve(table["hpCurve60"], kMostWaves)},
      Data(ReadRows(table["zones"],
                    [&](const Document& row) { return ReadZone(row, table["looks"]); })) {
  // Zones count from 1, but the daily modes look one zone back.
  Data.insert(Data.begin(), Data.front());
  // The table lists one set of tiers; the waves past the last draw from a copy of it.
  CreateOutZoneData();
}

// Copies each zone's own tiers, so a later change to ZoneData needs another call to reach
// OutZoneData.
void ZoneData::CreateOutZoneData() {
  for (Zone& zone : Data) zone.CreateOutZoneData();
}

// The reference points into this table. GetZone uses at(), so a zone number past ZoneLimit()
// throws.
const Zone& ZoneData::CurrentZone() const { return GetZone(DataDynamic::ZoneData().Zone); }

}  // namespace vantor
