/*
 * Fills the ball popup and handles its two actions. Active picks the ball, and Refresh looks up
 * its row and record anew and passes them to the three Draw methods. An upgrade redraws both the
 * popup and the balls view under it. Equipping changes no set here: it puts the balls view into
 * swap mode and closes the popup.
 */
#include "home/balls/popup_info_ball.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "engine/particles/particles.h"
#include "foundations/kit/kit.h"
#include "home/balls/ui_ball_controller.h"
#include "home/balls/ui_balls.h"
#include "home/balls/upgrade_badge.h"
#include "home/prices.h"
#include "home/upgrades.h"
#include "shop/stamina/popup_purchase.h"

namespace vantor {
namespace {

constexpr float kClosedPassiveAlpha = 0.65f;

// Adds what the next level brings, except at the top level. A ratio of 0.5 on a base of 10 appends
// (+5).
std::string DamageText(const BallContainer& row, const BallValue& owned) {
  if (owned.Level >= BallValue::kMaxLevel) return std::to_string(owned.GetDamage());
  return fmt::format("{} <color=#12FC2F>(+{:g})", owned.GetDamage(),
                     row.UpgradeRatio * static_cast<float>(row.DamageBase));
}

}  // namespace

void PopupInfoBall::Active(BallType kind) {
  // Stored before the popup opens, because Refresh looks everything up by type.
  type = kind;
  Active();
}

void PopupInfoBall::Refresh() {
  const BallContainer& row = DataConstants::BallData().GetBall(type);
  const BallValue& owned = *DataDynamic::BallData().GetBall(type);
  DrawSummary(row, owned);
  DrawPassives(row, owned.Level);
  DrawButtons(owned);
}

void PopupInfoBall::DrawSummary(const BallContainer& row, const BallValue& owned) {
  const int needed = BallDefault::GetPieceToUpgrade(owned.Level);
  txtName->SetText(row.Name);
  txtRarity->SetText(NameOf(row.Rarity)).SetTint(UiHub::GetColorRarity(row.Rarity));
  txtLevel->SetText(fmt::format("Level {}/{}", owned.Level, BallValue::kMaxLevel));
  txtDamage->SetText(DamageText(row, owned));
  txtSkill->SetText(row.BallFullDes);
  picture->Show(row.SpriteInGame, "", row.Rarity);
  pieces->SetCount(owned.BallPiece, needed);
  // The arrow stays up below the top level and bobs once there are enough pieces; coins play no
  // part in this call.
  badge->Show(owned.Level < BallValue::kMaxLevel, owned.BallPiece >= needed);
}

void PopupInfoBall::DrawPassives(const BallContainer& row, int level) {
  // Same order as kPassiveLevels. At level 8 the first two lines are open and the third is dimmed
  // with its lock showing.
  const std::array<std::string_view, 3> texts = {row.Passive4, row.Passive8, row.Passive12};
  for (std::size_t i = 0; i < passives.size(); ++i) {
    const bool open = level >= kPassiveLevels[i];
    passives[i].text->SetText(texts[i]);
    passives[i].group->SetAlpha(open ? 1 : kClosedPassiveAlpha);
    passives[i].lock->SetActive(!open);
  }
}

void PopupInfoBall::DrawButtons(const BallValue& owned) {
  const bool unlocked = owned.Status == Status::Unlocked;
  txtLocked->GetNode().SetActive(!unlocked);
  // CanSwap also demands an unlocked ball, so a locked one shows the hint and neither button.
  btnEquip->SetActive(Screens().uiBalls->CanSwap(type));
  btnUpgrade->SetActive(unlocked && owned.Level < BallValue::kMaxLevel);
  Offer(*btnUpgrade, kInCoins, BallDefault::GetCoinToUpgrade(owned.Level), CanUpgradeBall(type));
}

void PopupInfoBall::EventUpgrade() {
  const int price = BallDefault::GetCoinToUpgrade(DataDynamic::BallData().GetLevel(type));
  // Too few coins leads to the purchase popup in place of this one, before any upgrade is tried.
  if (!DataDynamic::StoreData().CheckEnoughCoins(price)) {
    Ui().Pop();
    return Screens().popupPurchase->Active(/*isCoin=*/true);
  }
  if (!UpgradeBall(type)) return;
  burst->Play();
  Screens().uiBalls->Refresh();
  Refresh();
}

void PopupInfoBall::EventSwapBall() {
  // Checked again on the tap, since the button reflects the last redraw.
  if (!Screens().uiBalls->CanSwap(type)) return;
  Screens().uiBalls->SetActiveEventSwapCard(type);
  Ui().Pop();
}

void PopupInfoBall::OutEnd() {
  UiPopup::OutEnd();
  // Brings the balls view back up to date. A swap begun by EventSwapBall survives this, because
  // UiBalls::Refresh keeps its candidate.
  Screens().uiBallController->Refresh();
}

}  // namespace vantor
