/*
 * Animates the HUD's passing notices: the unit card, the boss card, the boss warning and the
 * banner for picks. Each binds its sequence to its own component and kills the old one before a
 * new one starts, so a repeated call begins afresh and does not overlap. The boss card and the
 * warning hold the aim when they start and release it in their completion callback.
 */
#include "battle/screens/hud/info_panels.h"

#include "board/aim/input_manager.h"
#include "data/data_constants.h"
#include "enemies/tables/enemy_info.h"
#include "engine/render/canvas.h"
#include "engine/rig/rig.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundations/formatting.h"
#include "foundations/sound/sound_hub.h"
#include "platform/log.h"

namespace vantor {
namespace {

/// Of the unit card's right edge, from the screen's left.
constexpr float kCardHiddenX = -50;
// The card is 850 wide, so its left 40 units stay beyond the screen's edge when it is shown.
constexpr float kCardShownX = 810;
constexpr float kBannerTravel = 150;
constexpr int kWarningBlinks = 3;

void HoldAim(bool held) { InputManager::Instance()->SetBossLocked(held); }

}  // namespace

bool EnemyCard::Describe(EnemyDefine kind) {
  const EnemyInfoContainer* info = DataConstants::EnemyInfo().GetInfo(kind);
  if (!info) return false;
  // Comes before the new content because it stops a running sequence and freezes the portrait; the
  // time scale set below has to come after it.
  Hide();
  txtName->SetText(UpperCase(info->Name));
  txtDescription->SetText(UpperCase(info->Des));
  portrait->SetRig(info->dataAsset);
  portrait->SetTimeScale(1);
  portrait->Play("Idle", true);
  return true;
}

void EnemyCard::Hide() {
  Tween::KillOf(*this);
  cg->SetAlpha(0);
  // A card at zero alpha would still animate its rig, so the portrait's time is stopped as well.
  portrait->SetTimeScale(0);
}

void InfoEnemy::GetInfo(EnemyDefine kind) {
  if (!Describe(kind)) return Log::Error("Null Info Enemy");
  Node& card = GetNode();
  // This card enters by moving, not by fading, so it is made opaque at once, and placed off screen
  // in the same call.
  cg->SetAlpha(1);
  card.SetAnchoredPosition({kCardHiddenX, card.AnchoredPosition().y});
  Tween::Sequence(*this)
      .Append(Tween::AnchoredMoveX(card, kCardShownX, 0.5f).Ease(Ease::Linear))
      .AppendInterval(3)
      .Append(Tween::AnchoredMoveX(card, kCardHiddenX, 0.25f).Ease(Ease::OutBack))
      .OnComplete([this] { Hide(); });
}

void InfoBoss::ResetState() {
  Hide();
  mask->SetAlpha(0);
}

void InfoBoss::GetInfo(EnemyDefine kind) {
  if (!Describe(kind)) return Log::Error("Null Info Boss");
  // Held only once the kind is known to have an entry, because the early return above starts no
  // sequence that would release it.
  HoldAim(true);
  mask->SetAlpha(0);
  // Runs for 0.15 + 0.25 + 2.25 + 0.25 = 2.9 s; the joined fade of the mask adds nothing, as it
  // runs beside the card's.
  Tween::Sequence(*this)
      .Append(Tween::Fade(*mask, 0.5f, 0.15f).Ease(Ease::Linear))
      .Append(Tween::Fade(*cg, 1, 0.25f).Ease(Ease::Linear))
      .AppendInterval(2.25f)
      .Append(Tween::Fade(*cg, 0, 0.25f).Ease(Ease::Linear))
      .Join(Tween::Fade(*mask, 0, 0.25f).Ease(Ease::Linear))
      .OnComplete([this] {
        Hide();
        HoldAim(false);
      });
}

void BossWarring::ResetState() {
  Tween::KillOf(*this);
  cgMain->SetAlpha(0);
}

void BossWarring::ShowWarring() {
  ResetState();
  HoldAim(true);
  PlaySfx(SfxDefine::BossWarring);
  // The tween is a handle: what is appended through it in the loop extends this same sequence.
  const Tween blinking = Tween::Sequence(*this).Append(Tween::Fade(*cgMain, 1, 0.5f));
  // One fade in, then three rounds of out and in: 0.5 + 3 x (0.35 + 0.5) = 3.05 s.
  for (int blink = 0; blink < kWarningBlinks; ++blink) {
    blinking.Append(Tween::Fade(*cgMain, 0, 0.35f)).Append(Tween::Fade(*cgMain, 1, 0.5f));
  }
  blinking.OnComplete([this] {
    cgMain->SetAlpha(0);
    HoldAim(false);
  });
}

void InfoPowerupInGame::SetData(std::vector<InfoEventSelectItem> list) {
  infos = std::move(list);
  // The banner on show would otherwise finish later and call `ShowNext` in the middle of the new
  // list.
  Tween::KillOf(*this);
  ShowNext();
}

// Shows one pick for 0.25 + 1.5 + 0.25 = 2 s and then calls itself. With {A, B} it shows B, then
// A, and the third call finds the list empty and stops.
void InfoPowerupInGame::ShowNext() {
  cg->SetAlpha(0);
  // Touches are blocked while a pick is left to show; the last call, on an empty list, lets them
  // through again.
  cg->SetBlocksTouches(!infos.empty());
  if (infos.empty()) return;
  txtTitle->SetText(infos.back().Title);
  txtDes->SetText(infos.back().Des);
  infos.pop_back();
  Node& banner = GetNode();
  banner.SetAnchoredPosition({0, kBannerTravel});
  Tween::Sequence(*this)
      .Append(Tween::AnchoredMoveY(banner, -kBannerTravel, 0.25f).Ease(Ease::OutBack))
      .Join(Tween::Fade(*cg, 1, 0.25f))
      .AppendInterval(1.5f)
      .Append(Tween::AnchoredMoveY(banner, kBannerTravel, 0.25f).Ease(Ease::OutBack))
      .OnComplete([this] { ShowNext(); });
}

}  // namespace vantor
