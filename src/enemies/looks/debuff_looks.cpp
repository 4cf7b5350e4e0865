/*
 * Draws an enemy's ailments as a sheet of ice that fades in and out and as looping rigs that are
 * switched on and off. Show takes the whole state each time and sets every mark from it, so it can
 * be called after any change. Clear drops everything without a fade and keeps the rigs for later
 * use.
 */
#include "enemies/looks/debuff_looks.h"

#include "enemies/debuff.h"
#include "enemies/looks/enemy_layers.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "powerups/powerup_model.h"

namespace vantor {
namespace {

constexpr Vec2 kIceSize{1.48f, 1.48f};

}  // namespace

DebuffLooks& DebuffLooks::Build(Node& enemy, bool isBoss) {
  Node& node = enemy.AddChild("Debuffs");
  node.SetScale(FigureScale(isBoss));
  auto& ice = node.Add<Sprite>(Picture(), kIceSize, EnemyLayer::kIce);
  // Starts unseen, in step with iced being false.
  ice.SetAlpha(0);
  return node.Add<DebuffLooks>(ice);
}

DebuffLooks::DebuffLooks(Sprite& ice) : spDebuffFrozen(ice) {}

void DebuffLooks::Show(const Debuff& debuff, const PowerupSwitches& powerups) {
  // Set on each call, so ice that is already showing changes its picture too when the powerup is
  // gained.
  spDebuffFrozen->SetPicture(powerups.UltraFrozen ? "enemies/debuffs/ultra-ice"
                                                  : "enemies/debuffs/ice");
  ShowIce(debuff.IsFrozen());
  // The two burn marks exclude each other: the powerup decides which one a burning enemy shows.
  ShowMark(DebuffType::Burn, "enemies/debuffs/burn", debuff.IsBurning() && !powerups.UltraBurn);
  ShowMark(DebuffType::UltraBurn, "enemies/debuffs/ultra-burn",
           debuff.IsBurning() && powerups.UltraBurn);
  ShowMark(DebuffType::Static, "enemies/debuffs/static", debuff.IsStatic());
  ShowMark(DebuffType::Pierce, "enemies/debuffs/pierce", debuff.IsPierce());
  ShowMark(DebuffType::Bleed, "enemies/debuffs/bleed", debuff.IsBleed());
  ShowMark(DebuffType::Weak, "enemies/debuffs/weak", debuff.IsWeak());
}

void DebuffLooks::ShowIce(bool on) {
  // Stores the new state and compares the old one; without a change, a fade under way is left to
  // finish.
  if (std::exchange(iced, on) == on) return;
  Tween::KillOf(*spDebuffFrozen);
  Tween::Fade(*spDebuffFrozen, on ? 1 : 0, kIceFadeSeconds);
}

void DebuffLooks::ShowMark(DebuffType type, std::string_view rig, bool on) {
  Ref<Rig>& mark = marks.at(static_cast<std::size_t>(type));
  if (on && !mark) {
    mark = GetNode().AddChild(std::string(NameOf(type))).Add<Rig>(rig, EnemyLayer::kAilments);
    mark->Play("Idle", true);
  }
  if (mark) mark->SetEnabled(on);
}

void DebuffLooks::Clear() {
  // Must be reset together with the alpha, or the next freeze would look like no change and its
  // ice would stay unseen.
  iced = false;
  Tween::KillOf(*spDebuffFrozen);
  spDebuffFrozen->SetAlpha(0);
  for (const Ref<Rig>& mark : marks) {
    if (mark) mark->SetEnabled(false);
  }
}

}  // namespace vantor
