#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/enemy_define.h"
#include "engine/math/colour.h"

namespace vantor {

class Document;

/// One enemy of a tier, and the wave from which it can spawn.
struct EnemyTier {
  EnemyDefine Key = EnemyDefine::U_1;
  int WaveUnlock = 1;
};

/// One tier of a zone's enemies, in the order in which they unlock. Harder waves draw from higher
/// tiers more often.
struct EnemyZone {
  std::vector<EnemyTier> Enemies;

  bool EnemyIsUnlocked(int index, int wave) const {
    return wave + 1 >= Enemies.at(index).WaveUnlock;
  }
  bool TierIsUnlocked(int wave) const { return EnemyIsUnlocked(0, wave); }
};

/// What one coin and one heart are worth.
struct ObjectSpawn {
  int Coin = 0;
  int HP = 0;
};

/// One level of the campaign.
struct Zone {
  std::string ZoneName;
  int MaxWave = 0;
  float ZoneMultiply = 1;  ///< Scales the enemies' HP, damage and EXP.
  ObjectSpawn UnitItems;
  ObjectSpawn BossItems;
  EnemyDefine BossCenter = EnemyDefine::None;
  EnemyDefine BossEnd = EnemyDefine::None;
  std::vector<EnemyDefine> Enemies;  ///< Every kind met there: the tiers, then the bosses.
  bool SpawnOutZone = false;         ///< Whether enemies keep coming while the last boss lives.
  int IndexOutWave = 0;              ///< Every how many waves they do.
  std::vector<EnemyZone> ZoneData;
  std::vector<EnemyZone> OutZoneData;  ///< The tiers past the last wave.
  std::string Background;
  std::string Info;    ///< The landscape in the zone list and the unlock popup.
  std::string Island;  ///< What the home page's preview board stands on.
  Colour NormalColor;
  Colour HighlightColor;
  Colour SquareColor;
  Colour TopColor;
  Colour DownColor;

  /// Makes the tiers past the last wave the same as those before it.
  void CreateOutZoneData() { OutZoneData = ZoneData; }
};

/// What each wave adds to an enemy's HP, in multiples of its table HP.
struct ZoneInfo {
  std::vector<int> Values;
};

/// The zone table.
struct ZoneData {
  static constexpr std::string_view kFile = "tables/zones.json";

  explicit ZoneData(const Document& table);

  std::array<vantor::ZoneInfo, 2> ZoneInfo;  ///< For zones of 40 waves, and for all others.
  std::vector<Zone> Data;                    ///< By zone number; play never reaches row 0.

  /// The number of the last zone.
  int ZoneLimit() const { return static_cast<int>(Data.size()) - 1; }
  const Zone& GetZone(int zone) const { return Data.at(zone); }
  /// The zone being played or selected.
  const Zone& CurrentZone() const;
  const std::string& GetZoneName(int zone) const { return GetZone(zone).ZoneName; }
  int GetMaxWave(int zone) const { return GetZone(zone).MaxWave; }
  const std::string& GetZoneImage(int zone) const { return GetZone(zone).Info; }
  /// The same for every zone.
  void CreateOutZoneData();
};

}  // namespace vantor
