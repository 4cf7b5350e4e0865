#include "board/cells/note_vfx.h"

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
  NoteFire(Sprite& pool, std::vector<Ref<Sprite>> bubbles)
      : pool(pool), bubbles(std::move(bubbles)) {}

  bool IsManga() const override { return true; }

  void MagMa() override {
    const bool ultra = Switches().P50Active;
    pool->SetPicture(ultra ? "board/lava_ultra" : "board/lava");
    for (const Ref<Sprite>& bubble : bubbles) {
      bubble->SetPicture(ultra ? "board/lava_ultra_bubble" : "board/lava_bubble");
    }
  }

  void OnEnable() override {
    NoteVFX::OnEnable();
    MagMa();
    for (const Ref<Sprite>& bubble : bubbles) Simmer(bubble->GetNode());
  }

 private:
  static void Simmer(Node& bubble) {
    bubble.SetScale(0);
    Tween::Scale(bubble, 1.f, Random::Looks().Range(0.8f, 1.6f))
        .Ease(Ease::InQuad)
        .Loops(Tween::kForever);
  }

  DamageBall GetDamage(Enemy& enemy) override {
    DamageBall hit(DamageFactory::GetDamage(BallType::B_7), enemy.Position(), false, BallType::B_7);
    if (Level().ContainsPowerup(PowerupType::P_81)) {
      enemy.Control().AddFlare();
      hit.Kill = enemy.Control().flareStack >= kLethalFlares;
    }
    hit.DebuffBurn = Switches().P47Active;
    hit.DebuffFrozen = Switches().P50Active && Random::Rules().Chance(kUltraLavaFreezePercent);
    return hit;
  }

  Ref<Sprite> pool;
  std::vector<Ref<Sprite>> bubbles;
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
  void DealDamage(Enemy& /*enemy*/) override {}

 private:
  bool HasExpired() const override { return countWave >= kSmokeLifeWaves; }
};

void BuildLava(Node& node) {
  auto& pool = node.Add<Sprite>("board/lava", BoardOrder::kHazards);
  std::vector<Ref<Sprite>> bubbles;
  for (Vec2 place : {Vec2{-0.28f, 0.15f}, Vec2{0.3f, 0.22f}, Vec2{0.05f, -0.25f}}) {
    Node& bubble = node.AddChild("Bubble");
    bubble.SetLocalPosition(place);
    bubbles.emplace_back(bubble.Add<Sprite>("board/lava_bubble", BoardOrder::kHazards));
  }
  node.Add<NoteFire>(pool, std::move(bubbles));
}

void BuildShadow(Node& node) {
  node.Add<Sprite>("board/shadow", BoardOrder::kHazards);
  node.Add<NoteShadow>();
}

void BuildSmoke(Node& node) {
  node.Add<Sprite>("board/smoke_poison", BoardOrder::kSmoke).SetAlpha(0.9f);
  node.Add<SmokeEnemy>();
}

Template TemplateOf(HazardKind kind) {
  if (kind == HazardKind::Lava) return {"lavaNote", BuildLava};
  if (kind == HazardKind::Shadow) return {"shadowNote", BuildShadow};
  return {"smokeNote", BuildSmoke};
}

}  // namespace

NoteVFX& NoteVFX::Lay(HazardKind kind, GirdNote& cell, float xDamage, bool unlimitedLife) {
  NoteVFX& hazard = *Spawn<NoteVFX>(TemplateOf(kind), Level().vfxHub->vfx1.Get(), cell.Position());
  hazard.xDamage = xDamage;
  hazard.unlimitedLife = unlimitedLife;
  hazard.gird = cell;
  cell.AddVFX(hazard);
  return hazard;
}

void NoteVFX::OnEnable() {
  countWave = 0;
  Bus().AddListener(EventKey::StartWave, *this, &NoteVFX::CountWave);
  GetNode().SetScale(0.3f);
  Tween::Scale(GetNode(), 1.f, 0.25f).Ease(Ease::OutBack);
}

void NoteVFX::OnDisable() { LeaveCell(); }

void NoteVFX::LeaveCell() {
  Bus().RemoveListeners(*this);
  if (gird) std::erase_if(gird->noteVFXes, [this](auto& one) { return !one || one == this; });
  gird = nullptr;
}

bool NoteVFX::HasExpired() const { return !unlimitedLife && countWave >= kLifeWaves; }

void NoteVFX::CountWave() {
  ++countWave;
  if (!HasExpired()) return;
  // Whoever stands here marks the cell again when the new wave is laid out.
  if (gird) gird->ResetNote();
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
  SetPoolObject();
  enemy.TakeDamage(hit);
}

void NoteVFX::SetPoolObject() {
  if (IsLive()) Recycle(*this);
}

}  // namespace vantor
