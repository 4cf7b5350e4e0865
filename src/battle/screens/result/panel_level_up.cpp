/*
 * Plays the level-up celebration. Active clears what an earlier showing left and, when shown,
 * starts a sequence that fills the star, counts up the level and grows the tiles. That sequence
 * ends in Shower, whose last coin brings up the prompt and unlocks the button. EventContinue then
 * fades the panel out and emits `continued`, on which the result screen moves on.
 */
#include "battle/screens/result/panel_level_up.h"

#include <fmt/format.h>
#include "battle/screens/motion.h"
#include "battle/screens/result/reward_heading.h"
#include "data/data_dynamic.h"
#include "engine/math/random.h"
#include "foundations/decor/bling.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

constexpr float kStepSeconds = 0.25f;
constexpr int kGemIcons = 20;
constexpr int kCoinIcons = 50;
/// From the star, in world units.
constexpr std::array kScatterX = {-3.f, -2.f, -1.f, 1.f, 2.f, 3.f};

}  // namespace

void PanelLevelUp::Active(bool status) {
  // The sequences stop before the icons go, because they move those icons and destroy them on
  // landing.
  Tween::KillOf(*this);
  for (const Ref<Node>& icon : flyingIcons->Children()) icon->Destroy();
  Present(*cg, status);
  blingHub->KillAnim();
  if (status) ActiveLevelUp();
}

void PanelLevelUp::ActiveLevelUp() {
  const int level = DataDynamic::PlayerData().Level;
  imgLevelup->SetFill(0);
  txtLevel->SetText("");
  for (const Prize& prize : {gem, coin}) {
    prize.rect->SetScale(0);
    prize.amount->SetText("");
  }
  Blank(*txtcontinue);
  // Stays locked until the shower's last coin lands, so the celebration can't be tapped away
  // halfway.
  btnContinue->Lock();
  blingHub->PlayAnim();
  PlaySfx(SfxDefine::PopupReward);

  const auto showLevel = [this](int shown) { txtLevel->SetText(std::to_string(shown)); };
  Tween::Sequence(*this)
      .Append(TypeIn(*txtTitle, kStepSeconds))
      .Append(TypeIn(*txtCongratulation, kStepSeconds))
      .Append(Tween::Fill(*imgLevelup, 1, kStepSeconds).Ease(Ease::Linear))
      .Append(Tween::Count(*this, 0, level, kStepSeconds, showLevel).Ease(Ease::Linear))
      .Append(rewardHeading->Draw(0.5f))
      .Append(Tween::Scale(*coin.rect, 1.f, kStepSeconds).Ease(Ease::Linear))
      .Join(Tween::Scale(*gem.rect, 1.f, kStepSeconds).Ease(Ease::Linear))
      .OnComplete([this, level] { Shower(level); });
}

void PanelLevelUp::Shower(int level) {
  // Each icon carries the whole prize, not a share of it: the first landing already shows the full
  // amount, and later ones write it again.
  for (int i = 0; i < kGemIcons; ++i) Fly(gem, PlayerData::GetRewardGem(level));
  Tween lastCoin;
  for (int i = 0; i < kCoinIcons; ++i) lastCoin = Fly(coin, PlayerData::GetRewardCoin(level));
  lastCoin.OnComplete(
      [this] { TypeIn(*txtcontinue, kStepSeconds).OnComplete([this] { btnContinue->UnLock(); }); });
}

// The landing callback keeps `prize` by reference, so it must outlive the flight, as the members
// gem and coin do.
Tween PanelLevelUp::Fly(const Prize& prize, int amount) {
  Random& looks = Random::Looks();
  Node& icon = kit::Icon(flyingIcons, prize.icon->GetPicture(), kit::Sized(70)).GetNode();
  icon.SetScale(0);
  icon.SetPosition(imgLevelup->GetNode().Position() +
                   Vec2{looks.Pick(kScatterX), looks.Range(-1.f, 1.f)});
  // One random time scales the whole flight, 3 * seconds + 0.2 in all, so icons launched together
  // land between 1.1 and 2 seconds later.
  const float seconds = looks.Range(0.3f, 0.6f);
  return Tween::Sequence(*this)
      .Append(Tween::Scale(icon, 1.5f, seconds).Ease(Ease::Linear))
      .AppendInterval(0.2f)
      .Append(Tween::Move(icon, prize.icon->GetNode().Position(), 2 * seconds).Ease(Ease::Linear))
      .Join(Tween::Scale(icon, 1.f, seconds).Ease(Ease::Linear))
      .AppendCallback([&prize, landed = Ref(icon), amount] {
        landed->Destroy();
        Bump(prize.icon->GetNode());
        prize.amount->SetText(fmt::format("x{}", amount));
      });
}

void PanelLevelUp::EventContinue() {
  // Locked before the fade, so that a second tap can't emit `continued` twice.
  btnContinue->Lock();
  Tween::Fade(*cg, 0, kStepSeconds).OnComplete([this] { continued.Emit(); });
}

}  // namespace vantor
