#pragma once

#include "engine/assets/document.h"
#include "engine/engine.h"

namespace vantor {

/// The way to the designers' tables in assets/tables/. Each is read and checked once per run of
/// the engine. A table is a struct made from a Document: declare its accessor here, define that
/// beside the table with `Load`, and list it in `LoadAll`.
class DataConstants {
 public:
  /// Reads every table, so that a bad one stops the start with its file, row and reason.
  static void LoadAll();

  static const struct BallDefault& BallData();
  static struct BallCalculator& BallCalculator();
  static const struct HeroDefault& HeroDefault();
  static const struct AbilityDefault& AbilityData();
  static const struct ZoneData& ZoneData();
  static struct WaveCalculator& WaveCalculator();
  static const struct MapContainer& MapContainer();
  static const struct WaveRewardDefault& WaveRewardData();
  static const struct IapContainer& IapData();
  static const struct GrowthFundDefault& GrowthFundData();
  static const struct DailyTaskDefault& DailyTaskData();
  static const struct Pack7DaysDefault& Pack7DaysData();
  static const struct BeginnerMission& BeginnerMissionDefault();
  static const struct SeasonPassDefault& SeasonPassDefault();

  static const struct DataEnemy& EnemyData();
  static const struct EnemyInfo& EnemyInfo();
  static const struct PowerupDefault& PowerupData();
  static const struct PowerupBinding& PowerupBinding();
  static struct PowerupCalculator& PowerupCalculator();
  static const struct DamageColorData& DamageColorData();
  static const struct SpinPrizeData& SpinPrizeData();

 private:
  /// The running engine's one `Table`, read from `Table::kFile` on first use.
  template <class Table>
  static Table& Load() {
    struct Loaded {
      Table table{Document::LoadAsset(Table::kFile)};
    };
    return Engine::Service<Loaded>().table;
  }
};

}  // namespace vantor
