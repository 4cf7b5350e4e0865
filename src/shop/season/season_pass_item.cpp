/*
 * Builds one row of the season pass and carries out what its buttons ask. `UpdateUI` reads the
 * season data afresh, so apart from its widgets a row keeps nothing but its level. A tap checks
 * the data again, changes it and then emits `changed`, on which the screen refreshes every row.
 * Prizes go through the reward popup, which credits them; the stamina extension alone is applied
 * here.
 */
#include "shop/season/season_pass_item.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/season_pass_default.h"
#include "foundations/kit/kit.h"
#include "platform/log.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

using namespace kit;

/// In the order of `SeasonPrizeType`.
constexpr ResourcesType kPrizeResources[] = {ResourcesType::Gem,       ResourcesType::Coin,
                                             ResourcesType::Crystal,   ResourcesType::MagicStone,
                                             ResourcesType::CommonKey, ResourcesType::EpicKey,
                                             ResourcesType::BallPiece, ResourcesType::HeroPiece,
                                             ResourcesType::Energy,    ResourcesType::EpicBall};

SeasonPassData& Season() { return DataDynamic::SeasonPassData(); }

// Turns a season prize into one reward line. An epic ball counts as 1 whatever the table says. No
// ball is named, so for epic balls and ball pieces the reward model draws one.
void GrantPrize(const SeasonPassPrize& prize) {
  Log::Info("Season prize of kind {}", static_cast<int>(prize.Type));
  int amount = prize.Type == SeasonPrizeType::EpicBall ? 1 : prize.PrizeAmount;
  if (prize.Type == SeasonPrizeType::EnergyExtend) {
    StaminaData& stamina = DataDynamic::StaminaData();
    // The new maximum comes first, because the top-up fills the gap to it: 20 below the maximum
    // adds 20. The amount then becomes 0, so the popup shows the prize without crediting that
    // energy again.
    stamina.MaxStamina = StaminaData::kPremiumMax;
    if (!stamina.IsFull()) stamina.AddEnergy(stamina.MaxStamina - stamina.Quantity);
    amount = 0;
  }
  Grant({{kPrizeResources[static_cast<std::size_t>(prize.Type)], amount}});
}

}  // namespace

SeasonPassItem& SeasonPassItem::Build(Parent list, int level) {
  Image& row = Panel(list, Sized(920, 200), kTile);
  auto& item = row.GetNode().Add<SeasonPassItem>();
  // Set before the prizes are made, since `AddPrize` puts the level into the names of their
  // buttons, such as `FreePrize7`.
  item.level = level;
  Panel(row, Right(-186, 4, 260, 164), "ui/kit/rounded", kGold.WithAlpha(0.22f));
  item.free = item.AddPrize(Track::Free, -274);
  item.premium = item.AddPrize(Track::Premium, 274);
  item.padlock = Icon(item.premium.tile, "ui/icons/lock", TopRight(-4, -12, 72)).GetNode();
  Text(Icon(row, "ui/kit/round_blue", Centre(0, 4, 116)), std::to_string(level), Fill(8, 0, 8, 12),
       kButton);
  item.mask = Panel(row, Fill(3), "ui/kit/rounded", kInk.WithAlpha(0.5f)).GetNode();
  item.btnUnlock = Slab(row, fmt::format("BuyLevel{}", level), fmt::format("Level {}", level),
                        Centre(0, 4, 270, 150));
  item.btnUnlock->SetUpEvent(item, &SeasonPassItem::EventUnlockLevel);
  return item;
}

SeasonPassItem::Prize SeasonPassItem::AddPrize(Track track, float x) {
  RewardCell& tile = Reward(*this, Centre(x, 6, 150));
  UIButton& button =
      Tappable(tile, fmt::format("{}Prize{}", track == Track::Free ? "Free" : "Premium", level))
          .SetUpEvent(*this, [this, track] { EventClaimReward(track); });
  const Label& mark = Badge(tile, "Claim", Top(0, -2, 150, 52), Hue::Green);
  // Keeps the parent of the label, so that hiding the mark takes more than its text away.
  return {tile, button, mark.GetNode().Parent()};
}

void SeasonPassItem::UpdateUI() {
  ShowPrize(free, Track::Free);
  ShowPrize(premium, Track::Premium);
  padlock->SetActive(!Season().IsActived);
  mask->SetActive(Season().CurrentLevel < level);
  btnUnlock->SetActive(Season().CheckCanUnlockLevel(level));
  btnUnlock->SetPrice(Inline::Gem, Season().GetGemToUnlock());
}

void SeasonPassItem::ShowPrize(const Prize& prize, Track track) const {
  const SeasonPassDefault& table = DataConstants::SeasonPassDefault();
  const bool isFree = track == Track::Free;
  const SeasonPassPrize& row = isFree ? table.GetFreePrize(level) : table.GetPremiumPrize(level);
  prize.tile
      ->Show(row.Sprite, fmt::format("x{}", row.PrizeAmount),
             isFree ? Rarity::Rare : Rarity::Legend)
      .SetClaimed(isFree ? Season().CheckIsFreeClaimed(level)
                         : Season().CheckIsPremiumClaimed(level));

  // One test drives both: a prize is either open with its Claim mark, or locked without one.
  prize.button->SetLock(!CanClaim(track));
  prize.claimMark->SetActive(CanClaim(track));
}

bool SeasonPassItem::CanClaim(Track track) const {
  return track == Track::Free ? Season().CheckCanFreeClaim(level)
                              : Season().CheckCanPremiumClaim(level);
}

void SeasonPassItem::EventClaimReward(Track track) {
  if (!CanClaim(track)) return;
  const SeasonPassDefault& table = DataConstants::SeasonPassDefault();
  // Levels count from 1 and entries from 0. The prize is marked as claimed before it is granted,
  // so whatever the grant sets off already finds it taken.
  SeasonPassData::SeasonPassItemData& entry = Season().ItemData.at(level - 1);
  (track == Track::Free ? entry.IsFreeClaimed : entry.IsPremiumClaimed) = true;
  GrantPrize(track == Track::Free ? table.GetFreePrize(level) : table.GetPremiumPrize(level));
  changed.Emit();
}

void SeasonPassItem::EventUnlockLevel() {
  if (!Season().CheckCanUnlockLevel(level)) return;
  // Read before the points are added, so the gems taken are the very price that was checked, even
  // if reaching the level changes it.
  const int price = Season().GetGemToUnlock();
  if (DataDynamic::StoreData().Gem < price) return Toast("Not Enought Gem");
  // Adds just what the level still lacks: with 600 points to a level and 450 gathered, that is
  // 150.
  Season().AddPoint(SeasonPassData::kPointsPerLevel - Season().CurrentPoint);
  DataDynamic::StoreData().AddGems(-price);
  changed.Emit();
}

}  // namespace vantor
