/*
 * Plays careers over several zones with a fixed seed and compares how many battles they take.
 * Play() makes a new driver for each career, fails on any logged error and returns one report per
 * zone.
 */
#include "playtest/career/career.h"

#include <gmock/gmock.h>

#include <sstream>

#include "playtest/driver.h"

namespace vantor {
namespace {

/// Plays a career from a new save. A low frame rate plays the same game in less time.
std::vector<ZoneReport> Play(const CareerOptions& options) {
  Driver driver;
  driver.options.fps = 20;
  driver.options.platform.seed = 1;
  std::ostringstream lines;
  Career career(driver, options, lines);
  career.Play();
  // The career's own lines are added to the failure, to show how far it got.
  EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty()) << lines.str();
  return career.Zones();
}

TEST(Career, ANewPlayerWinsTheFirstZonesWithWhatTheyEarn) {
  const std::vector<ZoneReport> zones = Play({.lastZone = 4});
  ASSERT_EQ(zones.size(), 4u);
  EXPECT_TRUE(zones.back().IsWon());
  EXPECT_EQ(zones[0].attempts.size(), 1u);
  EXPECT_LE(zones[1].attempts.size(), 3u);
  EXPECT_GT(zones.back().attempts.back().startingHp, zones[0].attempts.back().startingHp);
}

TEST(Career, StallsBeforeTheEighthZoneWithoutUpgrades) {
  EXPECT_FALSE(Play({.lastZone = 7, .neverUpgrades = true}).back().IsWon());
}

TEST(Career, AimingPays) {
  const auto battlesForTwoZones = [](Aim aim) {
    std::size_t battles = 0;
    for (const ZoneReport& zone : Play({.lastZone = 2, .aim = aim, .neverUpgrades = true})) {
      battles += zone.attempts.size();
    }
    return battles;
  };
  // Upgrades are off in both careers, so only the aim differs. If careful aim needs 2 battles for
  // the two zones, random aim must need at least 5.
  EXPECT_GT(battlesForTwoZones(Aim::Random), 2 * battlesForTwoZones(Aim::Careful));
}

}  // namespace
}  // namespace vantor
