/*
 * Builds the hero's skill button and shows how far the skill has charged. `ShowHero` sets what
 * depends on the hero and on the unlocked zones, while `ShowCountdown` sets what depends on the
 * charge, so a change of hero needs both. `LateUpdate` works apart from them and only moves the
 * button between the two corners. The sign on the hero's marker belongs to this component too,
 * though it hangs from another node.
 */
#include "battle/screens/hud/skill_button.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/level_manager.h"
#include "battle/screens/widgets.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "engine/time.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kChargingScale = 0.7f;
/// From the middle of the screen to either corner.
constexpr float kCornerX = 412;
// The corners are 824 apart, so a crossing takes about 0.2 s.
constexpr float kSlideUnitsPerSecond = 4000;
/// In the world: a hero further right would be behind the button.
constexpr float kHeroClearX = 2.5f;
constexpr Colour kUncharged = Colour::Hex(0x5c5878);

}  // namespace

SkillButton& SkillButton::Build(Node& parent, Node& marker) {
  Node& node = kit::Group(parent, "Skill", kit::Bottom(kCornerX, 130, 200));
  auto& skill = node.Add<SkillButton>();
  skill.button = kit::Tappable(node, "Skill");
  // Made before the face, so the rays lie behind it.
  skill.glow = Rays(node, kit::Sized(340), kit::kGold.WithAlpha(0.7f));

  Node& face = kit::Icon(node, "battle/skill_button", kit::Fill()).GetNode();
  skill.rectBtnSkill = face;
  skill.imgBtnLineSkill = kit::Icon(face, "ui/kit/ring", kit::Sized(178));
  skill.imgBtnLineSkill->SetFillMode(FillMode::Clockwise).SetTint(kit::kGold);
  skill.imgBgSkill = kit::Group(face, "Picture", kit::Sized(125));
  // The picture is there twice. This darkened copy stays whole, and the one above it fills
  // clockwise, so at a progress of 0.4 two fifths of the picture are in full colour.
  skill.imgBtnSkill1 = kit::Icon(skill.imgBgSkill, {}, kit::Fill(-8));
  skill.imgBtnSkill1->SetTint(kUncharged);
  skill.imgBtnSkill = kit::Icon(skill.imgBgSkill, {}, kit::Fill(-8));
  skill.imgBtnSkill->SetFillMode(FillMode::Clockwise);
  skill.txtInfo = kit::Text(face, "", kit::TopRight(-34, -30, 90, 60),
                            kit::kButton.Sized(50).Tinted(kit::kGreen));
  skill.padlock = kit::Icon(face, "ui/icons/lock", kit::BottomLeft(34, 36, 84)).GetNode();
  // Hangs from the outer node and not from the face, so the number keeps its size when the face
  // shrinks to 0.7.
  skill.txtCountdown = kit::Text(node, "", kit::Centre(58, -52, 90, 70), kit::kButton);
  skill.imgMarker = kit::Icon(marker, {}, kit::Sized(56));
  return skill;
}

void SkillButton::LateUpdate() {
  const bool inTheWay = Level().playerView->GetNode().Position().x > kHeroClearX;
  // At 60 frames a second a step is about 67 units. The step is taken in every frame, and the
  // clamp below is what stops the button at a corner.
  const float step = kSlideUnitsPerSecond * Time::Delta() * (inTheWay ? -1.f : 1.f);
  const Vec2 place = GetNode().AnchoredPosition();
  const float x = std::clamp(place.x + step, -kCornerX, kCornerX);
  // At rest the clamped place equals the old one, and the node is left untouched.
  if (x != place.x) GetNode().SetAnchoredPosition({x, place.y});
}

bool SkillButton::IsUnlocked() { return DataDynamic::ZoneData().ZoneUnlocked > 2; }

void SkillButton::ShowHero() {
  const HeroType hero = DataDynamic::PlayerData().TypeHero;
  const Picture picture = DataConstants::HeroDefault().GetHero(hero).SpriteBtnSkill;
  for (const Ref<Image>& image : {imgBtnSkill, imgBtnSkill1, imgMarker}) image->SetPicture(picture);
  // The first hero's skill adds balls, and this is how many.
  txtInfo->SetText(fmt::format("+{}", DataDynamic::HeroesData().GetLevelPassive_2(hero) + 1));
  // The text is set for any hero, and hidden by its alpha for all but the first. A passive level
  // of 0 reads +1.
  txtInfo->SetAlpha(hero == HeroType::H1 ? 1 : 0);
  padlock->SetActive(!IsUnlocked());
}

// Two waves left at a progress of 0.5 give a locked, shrunken button that reads 2, with both
// gauges moving to half. No waves left at a progress of 1 give a full-sized button that can be
// pressed.
void SkillButton::ShowCountdown(int wavesLeft, float progress) {
  const bool charging = wavesLeft > 0;
  button->SetLock(charging);
  rectBtnSkill->SetScale(progress < 1 ? kChargingScale : 1);
  imgBgSkill->SetSize(Vec2(charging ? 100.f : 125.f));
  txtCountdown->SetText(std::to_string(wavesLeft)).SetAlpha(charging ? 1 : 0);
  // Having no waves left is not enough: while skills are locked, neither the rays nor the hero's
  // sign may show.
  glow->SetActive(!charging && IsUnlocked());
  imgMarker->SetEnabled(!charging && IsUnlocked());
  for (const Ref<Image>& gauge : {imgBtnSkill, imgBtnLineSkill}) {
    // A fill still under way would overwrite the new value.
    Tween::KillOf(*gauge);
    // An emptied gauge jumps to 0, while gains are animated.
    if (progress == 0) {
      gauge->SetFill(0);
    } else {
      Tween::Fill(*gauge, progress, kFillSeconds);
    }
  }
}

}  // namespace vantor
