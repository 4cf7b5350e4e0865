#include "data/data_dynamic.h"
#include "platform/log.h"
#include "powerups/arena.h"
#include "powerups/offers/powerup_calculator.h"

namespace vantor {
namespace {

using SpecialRates = Arena;

TEST_F(SpecialRates, APickOfAKindOutsideTheSetWritesAnError) {
  PowerupCalculator& offers = DataConstants::PowerupCalculator();
  offers.Pooling();
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  BallType outside = BallType::B_0;
  while (std::ranges::count(equipped, outside) > 0) {
    outside = static_cast<BallType>(static_cast<int>(outside) + 1);
  }
  std::vector<std::string> errors;
  const LogCapture capture([&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  offers.UpgradeSpecialRate(equipped.front());
  EXPECT_THAT(errors, testing::IsEmpty());
  offers.UpgradeSpecialRate(outside);
  EXPECT_THAT(errors,
              testing::ElementsAre("Powerup Calculator Don't Have Ball Type In Special Rate"));
}

}  // namespace
}  // namespace vantor
