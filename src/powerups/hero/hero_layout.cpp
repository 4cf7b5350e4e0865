/*
 * Builds the hero's node tree and hands its parts to the components that drive them. BuildHero
 * makes the root, with the shadow, figure and bubble under it, then calls the builders for the
 * gauges, the aim and a first skill. The builders fill the references that the views use later, so
 * a part left out here would be missing there.
 */
#include "board/geometry.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "foundations/decor/world_bar.h"
#include "foundations/reactions/reaction_controller.h"
#include "powerups/effects/decorations.h"
#include "powerups/hero/aim_line.h"
#include "powerups/hero/hero_gauges.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_animation.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

// Bars draw above the effects, and the labels one step higher still, so that the HP number stays
// readable on top of its bar.
constexpr int kGaugeOrder = VfxOrder::kEffects + 10;
constexpr Colour kShieldBlue = Colour::Hex(0x6cc8ff);
constexpr Colour kInvincibleGold = Colour::Hex(0xffd84a);

Node& AddAt(Node& parent, std::string name, Vec2 position) {
  Node& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

/// Hidden at first.
Node& AddBubble(Node& parent, std::string name, Colour colour, float diameter) {
  Node& bubble = AddAt(parent, std::move(name), {0, 0.1f});
  bubble.Add<Sprite>("heroes/bubble", Vec2{diameter, diameter}, VfxOrder::kHero + 1)
      .SetTint(colour);
  bubble.Add<Shimmer>();
  bubble.SetActive(false);
  return bubble;
}

Sprite& AddBar(Node& bar, Picture filling, float width, float thickness) {
  return AddWorldBar(bar, filling, width, thickness, kGaugeOrder, kGaugeOrder);
}

}  // namespace

HeroGauges& BuildHeroGauges(Node& hero) {
  constexpr Vec2 kHpBarAt{0, -1.1f};
  Node& info = hero.AddChild("Info");
  auto& gauges = info.Add<HeroGauges>();
  gauges.spHp = AddBar(AddAt(info, "HpBar", kHpBarAt), "ui/kit/bar_fill_green", 1.7f, 0.75f);
  // The shield's bar has a node of its own, kept by the gauges, so that ShowShield can switch the
  // whole bar off and not just empty it.
  gauges.shieldBar = AddAt(info, "ShieldBar", {0, -1.39f});
  gauges.spShield = AddBar(*gauges.shieldBar, "ui/kit/bar_fill_blue", 1.5f, 0.42f);
  gauges.shieldEffect = AddBubble(info, "ShieldEffect", kShieldBlue, 2.2f);
  gauges.txtHp = AddAt(info, "HeroHp", kHpBarAt).Add<Label>("", 36).InWorld(kGaugeOrder + 1);
  // No position is given here, since HeroGauges::LateUpdate sets it.
  gauges.txtBall = info.AddChild("BallCount").Add<Label>("", 48).InWorld(kGaugeOrder + 1);
  return gauges;
}

PlayerView& BuildHero(Node& parent) {
  Node& node = AddAt(parent, "Hero", kHeroStart);
  // The hero is built switched off, and nothing in this function switches it on.
  node.SetActive(false);
  node.Add<ReactionController>();
  auto& hero = node.Add<PlayerView>();
  hero.SetModelAndControl();

  hero.tfShadow = AddAt(node, "Shadow", {0, -0.78f});
  hero.tfShadow->Add<Sprite>("enemies/shadow", Vec2{1.5f, 1.5f}, VfxOrder::kGround);
  hero.tfModel = node.AddChild("Model");
  // PlayerAnimation::Face mirrors the node that holds the rig. With the figure on a node of its
  // own, the shadow, gauges and skill point don't flip with it.
  auto& figure = hero.tfModel->AddChild("Figure").Add<Rig>("", VfxOrder::kHero);
  // The animation connects to the rig's signals in its constructor, so the rig has to exist first.
  hero.anim = node.Add<PlayerAnimation>(figure);
  hero.protectEffect = AddBubble(node, "ProtectEffect", kInvincibleGold, 2.5f);
  hero.tfSkill = AddAt(node, "SkillPoint", {0.8f, 0.9f});
  hero.gauges = BuildHeroGauges(node);
  hero.aim = BuildAimLine(node);
  // The HUD asks for a skill before the first battle has chosen one.
  hero.heroSkill = BuildHeroSkill(node, HeroType::H1);
  return hero;
}

}  // namespace vantor
