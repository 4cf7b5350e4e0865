/*
 * Runs a hazard from the pool to its cell and back. Lay spawns it, which resets it through
 * OnEnable, then gives it its strength and enters it in the cell's list. It ends either in
 * DealDamage, when an enemy sets it off, or in CountWave, when it has lived its waves. Both ways
 * lead through LeaveCell, which ends its part in the cell and in the wave events.
 */
#include "board/cells/note_vfx.h"

#include "battle/level_manager.h"
#include "board/cells/gird_note.h"
#include "board/damage/damage_factory.h"
#include "board/geometry.h"
#include "board/run_rules.h"
#include "enemies/enemy.h"
#include "engine/math/random.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/vfx_hub.h"

namespace vantor {
namespace {

constexpr int kLifeWaves = 4;
constexpr int kSmokeLifeWaves = 3;
constexpr float kFadeSeconds = 0.5f;
constexpr int kLethalFlares = 3;
constexpr int kUltraLavaFreezePercent = 10;

/// Lava: it deals the hero's damage, with whatever the lava powerups add.
class NoteFire final : public NoteVFX {
 public:
  NoteFire(Sprite& pool, Particles& bubbles) : pool(pool), bubbles(bubbles) {}

  bool IsManga() const override { return true; }

  void MagMa() override {
    const bool ultra = Powers().P50Active;
    pool->SetPicture(ultra ? "board/lava_ultra" : "board/lava");
    bubbles->SetEffect(ultra ? "board/ultra_lava_bubbles" : "board/lava_bubbles");
  }

  // A pooled lava may last have been shown under other powerups, so its look is chosen afresh each
  // time.
  void OnEnable() override {
    NoteVFX::OnEnable();
    MagMa();
  }

 private:
  // Lava takes its amount from the damage of its ball type and leaves xDamage out of it.
  DamageBall GetDamage(Enemy& enemy) override {
    DamageBall hit(DamageFactory::GetDamage(BallType::B_7), enemy.Position(), false, BallType::B_7);
    if (Level().ContainsPowerup(PowerupType::P_81)) {
      // The flare is added before the stack is read, so this hit's own flare counts toward the
      // lethal three.
      enemy.Control().AddFlare();
      hit.Kill = enemy.Control().FlareStack() >= kLethalFlares;
    }
    hit.DebuffBurn = Powers().P47Active;
    // The chance is rolled only while P50 is active; otherwise no number is drawn from the rules'
    // stream.
    hit.DebuffFrozen = Powers().P50Active && Random::Rules().Chance(kUltraLavaFreezePercent);
    return hit;
  }

  Ref<Sprite> pool;
  Ref<Particles> bubbles;
};

/// A shadow, which can also weaken.
class NoteShadow final : public NoteVFX {
  DamageBall GetDamage(Enemy& enemy) override {
    DamageBall hit = NoteVFX::GetDamage(enemy);
    hit.DebuffWeak = Level().ContainsPowerup(PowerupType::P_107);
    return hit;
  }
};

/// An enemy's smoke: it harms nobody, and always clears.
class SmokeEnemy final : public NoteVFX {
 public:
  // Without the base behaviour the smoke is not used up either, and stays until its waves are
  // over.
  void DealDamage(Enemy& /*enemy*/) override {}

 private:
  // Takes no account of unlimitedLife, so smoke laid as unlimited still goes at the third wave.
  bool HasExpired() const override { return countWave >= kSmokeLifeWaves; }
};

void BuildLava(Node& node) {
  auto& pool = node.Add<Sprite>("board/lava", BoardOrder::kHazards);
  node.Add<NoteFire>(pool, node.Add<Particles>("board/lava_bubbles", BoardOrder::kHazards + 1));
}

void BuildShadow(Node& node) {
  node.Add<Sprite>("board/shadow", BoardOrder::kHazards);
  node.Add<Particles>("board/shadow_wisps", BoardOrder::kHazards + 1);
  node.Add<NoteShadow>();
}

void BuildSmoke(Node& node) {
  node.Add<Sprite>("board/smoke_poison", BoardOrder::kSmoke).SetAlpha(0.9f);
  node.Add<Particles>("board/smoke_drift", BoardOrder::kSmoke + 1);
  node.Add<SmokeEnemy>();
}

Template TemplateOf(HazardKind kind) {
  if (kind == HazardKind::Lava) return {"lavaNote", BuildLava};
  if (kind == HazardKind::Shadow) return {"shadowNote", BuildShadow};
  return {"smokeNote", BuildSmoke};
}

}  // namespace

NoteVFX& NoteVFX::Lay(HazardKind kind, GirdNote& cell, float xDamage, bool unlimitedLife) {
  // Spawning sets countWave to 0, so SetCountWave has an effect only after Lay has returned.
  NoteVFX& hazard = *Spawn<NoteVFX>(TemplateOf(kind), &Level().vfxHub->Vfx1(), cell.Position());
  hazard.SetXDamage(xDamage, unlimitedLife, cell);
  cell.AddVFX(hazard);
  return hazard;
}

void NoteVFX::SetXDamage(float factor, bool unlimited, GirdNote& cell) {
  xDamage = factor;
  unlimitedLife = unlimited;
  gird = cell;
}

void NoteVFX::OnEnable() {
  countWave = 0;
  Bus().AddListener(EventKey::StartWave, *this, &NoteVFX::CountWave);
  GetNode().SetScale(0.3f);
  Tween::Scale(GetNode(), 1.f, 0.25f).Ease(Ease::OutBack);
}

void NoteVFX::OnDisable() { LeaveCell(); }

// Can run twice, on expiry and again when the hazard is disabled; the second time gird is null and
// nothing is erased. References that have gone null are swept out of the list as well.
void NoteVFX::LeaveCell() {
  Bus().RemoveListeners(*this);
  if (gird) std::erase_if(gird->noteVFXes, [this](auto& one) { return !one || one == this; });
  gird = nullptr;
}

// A hazard laid with no waves counted expires at the fourth StartWave; one set to 3 expires at the
// next.
bool NoteVFX::HasExpired() const { return !unlimitedLife && countWave >= kLifeWaves; }

void NoteVFX::CountWave() {
  ++countWave;
  if (!HasExpired()) return;
  // Whoever stands here marks the cell again when the new wave is laid out.
  if (gird) gird->ResetNote();
  // Leaving before the fade keeps an entering enemy from setting off a hazard that is already
  // shrinking. The shrinking takes 0.25 s, and the recycling follows at 0.5 s.
  LeaveCell();
  Tween::Scale(GetNode(), 0.f, kFadeSeconds / 2).Ease(Ease::InBack);
  After(kFadeSeconds, [this] { SetPoolObject(); });
}

DamageBall NoteVFX::GetDamage(Enemy& enemy) {
  const float damage = xDamage * static_cast<float>(DamageFactory::GetDamage(DamageType::Physic));
  return {DamageFactory::Truncate(damage), enemy.Position(), false};
}

void NoteVFX::DealDamage(Enemy& enemy) {
  DamageBall hit = GetDamage(enemy);
  // The hit is worked out while the hazard is still in place, and the hazard is put away before
  // the blow lands, so nothing that the blow sets off finds it on the cell.
  SetPoolObject();
  enemy.TakeDamage(hit);
}

void NoteVFX::SetPoolObject() {
  // Keeps a hazard that has already been put away from being recycled twice.
  if (IsLive()) Recycle(*this);
}

}  // namespace vantor
