/*
 * Builds powerup cards and animates the reel inside a card. A card has a clipped picture window
 * above a text note, and a small label for the ball it belongs to. For a reel, three pictures from
 * the pool pass through the window before the card's own icon drops in with the chosen one. Frame,
 * text and ball label are filled in only when the icon has settled, so the result stays unread
 * until then. Stopping a group cancels its whole reel, since every movement belongs to one
 * sequence.
 */
#include "battle/screens/picks/powerup_card.h"

#include "battle/screens/motion.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/offers/powerup_calculator.h"
#include "powerups/offers/powerup_default.h"

namespace vantor {
namespace {

/// Where a reel's pictures enter; they leave as far below the middle.
constexpr float kReelTopY = 250;
// In a window 280 high the top edge is 140 above the middle. An icon of 200 centred at 145 reaches
// down to 45, so 95 of it shows; at 250 its lower edge is at 150, out of sight.
constexpr float kRestingY = 145;
constexpr float kPassGapSeconds = 0.05f;
constexpr float kPassSeconds = 0.2f;
constexpr float kSettleSeconds = 0.6f;

/// A pool too small for a reel goes round again.
Picture PoolPicture(std::size_t index) {
  const std::vector<PowerupType>& pool = DataConstants::PowerupCalculator().PowerupInGame;
  // The pool must not be empty, as the remainder divides by its size. With two types, indices 0, 1
  // and 2 give the first, the second and the first again.
  return DataConstants::PowerupData().GetSprite(pool.at(index % pool.size()));
}

}  // namespace

PowerupCard& PowerupCard::Build(kit::Parent parent, kit::Place place, float windowHeight) {
  Image& frame = kit::Panel(parent, place, UiHub::GetFramePowerup(PowerupRarity::Normal));
  const Vec2 size = frame.GetNode().Size();
  auto& card = frame.GetNode().Add<PowerupCard>();
  card.imgRare = frame;
  // The bottom margin is what the window leaves of the card: 640 - 290 = 350 for a reel slot,
  // which makes the window 280 high after the top margin of 10.
  card.window = kit::Group(frame, "Window", kit::Fill(10, 10, 10, size.y - windowHeight));
  card.window->Add<ClipMask>();
  kit::Glow(card.window, kit::Sized(size.x), kWhite.WithAlpha(0.3f));
  // A window height of 290 gives the full 200, while 176 gives an icon of 146.
  card.imgIcon = kit::Icon(card.window, {}, kit::Sized(std::min(200.f, windowHeight - 30)));
  const Image& note = kit::Panel(frame, kit::Fill(16, windowHeight, 16, 30), kit::kNote);
  card.txtName = kit::Text(note, "", kit::Fill(16), kit::kInked.Sized(40));

  card.ballLine = kit::Panel(frame, kit::TopLeft(44, -26, 96, 68), "ui/kit/pill").GetNode();
  card.imgBall = kit::Icon(card.ballLine, {}, kit::Sized(54));
  card.txtAll = kit::Text(card.ballLine, "", kit::Fill(8), kit::kSmall.OneLine());
  return card;
}

void PowerupCard::SetData(PowerupType type) {
  const PowerupContainer& entry = *DataConstants::PowerupData().GetPowerup(type);
  kit::Reskin(*imgRare, UiHub::GetFramePowerup(entry.Rarity));
  imgIcon->SetPicture(entry.Sprite);
  txtName->SetText(entry.Des);

  // An entry that names no ball is treated like one for B_0, and both are labelled as fitting all.
  // Of several balls only the first is pictured.
  const BallType kind = entry.UnlockByBall.empty() ? BallType::B_0 : entry.UnlockByBall.front();
  const bool forAll = kind == BallType::B_0;
  ballLine->SetActive(true);
  imgBall->SetPicture(forAll ? Picture() : Picture(DataConstants::BallData().GetSprite(kind)));
  txtAll->SetText(forAll ? "ALL" : "");
}

void PowerupCard::Clear() {
  kit::Reskin(*imgRare, UiHub::GetFramePowerup(PowerupRarity::Normal));
  // The typing has to end first, or it would go on writing into the emptied label. The picture is
  // left alone, so callers replace or move it themselves.
  Tween::KillOf(*txtName);
  txtName->SetText("");
  ballLine->SetActive(false);
}

PowerupGroup& PowerupGroup::Build(kit::Parent parent, std::string name, kit::Place place) {
  PowerupCard& card = PowerupCard::Build(parent, place, 290);
  auto& slot = card.GetNode().Add<PowerupGroup>();
  slot.card = card;
  slot.button = kit::Tappable(card, std::move(name));
  for (Ref<Image>& icon : slot.passing) icon = kit::Icon(card.Window(), {}, kit::Sized(200));
  return slot;
}

void PowerupGroup::Rest() {
  // A reel still running would put its picture and text back on the blank card.
  Stop();
  card->Clear();
  card->Icon().SetPicture(PoolPicture(0)).GetNode().SetAnchoredPosition({0, kRestingY});
  for (const Ref<Image>& icon : passing) icon->SetPicture({});
}

void PowerupGroup::Spin(PowerupType type, float delaySeconds) {
  Stop();
  card->Clear();
  Node& landing = card->Icon().GetNode();
  // With a delay of 0.2 s the icon jumps above the window at 0.2, takes its new picture at 0.2 + 4
  // * 0.05 = 0.4, and settles at 1.0.
  const Tween reel =
      Tween::Sequence(*this)
          .AppendInterval(delaySeconds)
          .AppendCallback([&landing] {
            landing.SetAnchoredPosition({0, kReelTopY});
            PlaySfx(SfxDefine::SspinRoll);
          })
          .AppendInterval(kPassGapSeconds * static_cast<float>(passing.size() + 1))
          .AppendCallback([this, type] {
            card->Icon().SetPicture(DataConstants::PowerupData().GetSprite(type));
          })
          .Append(Tween::AnchoredMoveY(landing, 0, kSettleSeconds).Ease(Ease::OutBack))
          .OnComplete([this, type] {
            PlaySfx(SfxDefine::SpinEnd);
            card->SetData(type);
            TypeIn(card->Description(), 0.5f);
          });
  for (std::size_t i = 0; i < passing.size(); ++i) {
    // The passing pictures are the first three of the pool and say nothing about the result.
    Node& icon = passing[i]->SetPicture(PoolPicture(i)).GetNode();
    icon.SetAnchoredPosition({0, kReelTopY});
    // Inserted at set times, the passes overlap: for a delay of 0.2 s they start at 0.25, 0.30 and
    // 0.35. The last ends at 0.55, so none of them holds back the completion.
    reel.Insert(delaySeconds + kPassGapSeconds * static_cast<float>(i + 1),
                Tween::AnchoredMoveY(icon, -kReelTopY, kPassSeconds).Ease(Ease::Linear));
  }
}

}  // namespace vantor
