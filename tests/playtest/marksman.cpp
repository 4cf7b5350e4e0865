/*
 * Chooses a shot by trying a fan of headings against the live level, then fires it with a dragged
 * finger. For each heading `Trace` follows one ball from bounce to bounce and collects what it
 * meets, and `Worth` turns that path into a score. Tracing changes nothing on the board, so an
 * enemy goes on reflecting the ball however often it is hit. Both public functions read the hero's
 * position from the current level, so a level has to be up.
 */
#include "playtest/marksman.h"

#include <algorithm>
#include <vector>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/damage/damage_factory.h"
#include "board/items/item.h"
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "playtest/driver.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

// The fan runs from -78 to 78 degrees, which at 1.3 degrees a step makes about 120 traces for each
// choice.
constexpr float kWidestDegrees = 78;
/// No multiple of it is a round angle, so that few rays strike a corner exactly.
constexpr float kStepDegrees = 1.3f;
// Ends a path that would otherwise bounce between walls without end.
constexpr int kMostBounces = 40;
constexpr float kItemReach = 0.5f;

constexpr float kItemWorth = 3;
constexpr float kBossWorth = 12;
/// The share of an enemy's worth that is earned only by killing it.
constexpr float kKillShare = 0.4f;
/// Tells apart two paths that would both kill all they touch.
constexpr float kHitWorth = 0.01f;

/// Short enough to stay on the screen from beside a wall.
constexpr float kFingerDistance = 0.9f;
constexpr float kAimSeconds = 0.25f;

/// What one ball would meet, if nothing died.
struct Path {
  /// An enemy for each hit.
  std::vector<const Enemy*> hits;
  std::vector<const Item*> items;
};

template <class T>
bool Holds(const std::vector<T>& list, T entry) {
  return std::ranges::find(list, entry) != list.end();
}

// Adds the items within reach of one straight leg, each at most once in a path. `direction` must
// have length 1 for `along` to be a distance. With a leg of 4 straight up from (0, 0), a cell at
// (0.3, 2) is 0.3 away and counts; for one at (0, 6) `along` is clamped to 4, which leaves it 2
// away and out of reach.
void NoteItems(Path& path, Vec2 from, Vec2 direction, float length) {
  for (const Ref<GirdNote>& cell : Level().gird->listNote) {
    const Item* item = cell->item.Get();
    if (!item || item->IsCollected() || Holds(path.items, item)) continue;
    const float along = std::clamp(glm::dot(cell->Position() - from, direction), 0.f, length);
    if (glm::distance(from + direction * along, cell->Position()) < kItemReach) {
      path.items.push_back(item);
    }
  }
}

// True for a hit on the underside of these two types. `Trace` then counts no hit, but still lets
// the ball bounce off.
bool Shields(const Enemy& enemy, Vec2 normal) {
  return normal.y < 0 && (enemy.Type() == EnemyDefine::U_7 || enemy.Type() == EnemyDefine::Boss_7);
}

Path Trace(float heading) {
  constexpr LayerMask kSolid = MaskOf(Layers::kInviroment, Layers::kEnemy, Layers::kIgnoreRaycast);
  Path path;
  Vec2 from = Level().playerView->Position();
  Vec2 direction = DirectionOf(heading);
  for (int bounce = 0; bounce < kMostBounces; ++bounce) {
    const RayHit hit = Physics::Raycast(from, direction, kRayReach, kSolid);
    if (!hit) break;
    // Comes before the layer is looked at, so that items on the last leg count too.
    NoteItems(path, from, direction, hit.distance);
    const Node& struck = hit.collider->GetNode();
    // This layer ends the path, and it has to be in `kSolid` for the ray to stop there at all.
    if (struck.Layer() == Layers::kIgnoreRaycast) break;
    const Enemy* enemy = struck.Layer() == Layers::kEnemy ? struck.GetInParents<Enemy>() : nullptr;
    if (enemy && !Shields(*enemy, hit.normal)) path.hits.push_back(enemy);
    // A ray has no thickness, so the next leg starts where the ball's centre would be, one radius
    // off the surface. That also keeps it from striking the same surface again at once.
    from = hit.point + hit.normal * Manager().ballRadius;
    direction = glm::reflect(direction, hit.normal);
  }
  return path;
}

// Grows with the square of the row: 1 at row 0, 2.25 halfway down the rows, and towards 6 at
// `kBoardRows`. An enemy without a cell counts as row 0.
float Threat(const Enemy& enemy) {
  if (enemy.IsBoss()) return kBossWorth;
  const float nearness = enemy.girdNote ? static_cast<float>(enemy.girdNote->row) / kBoardRows : 0;
  return 1 + 5 * nearness * nearness;
}

float Worth(const Path& path) {
  const int perBall = DamageFactory::GetBallDamage(BallType::B_0);
  const float volley = static_cast<float>(Level().ballHub->GetBall()) * static_cast<float>(perBall);
  float worth = kItemWorth * static_cast<float>(path.items.size());
  std::vector<const Enemy*> counted;
  for (const Enemy* enemy : path.hits) {
    worth += kHitWorth;
    // The first hit on an enemy already weighs all its hits, so later ones add only `kHitWorth`.
    if (enemy->Died() || Holds(counted, enemy)) continue;
    counted.push_back(enemy);
    const auto hits = static_cast<float>(std::ranges::count(path.hits, enemy));
    const float share = hits * volley / static_cast<float>(enemy->Model().data.Hp);
    worth += Threat(*enemy) * (share >= 1 ? 1 : share * (1 - kKillShare));
  }
  return worth;
}

}  // namespace

// Straight up is scored first and replaced only by something strictly better, so it is also the
// answer when no path is worth anything.
float ChooseHeading() {
  float best = 0;
  float bestWorth = Worth(Trace(best));
  for (float heading = -kWidestDegrees; heading <= kWidestDegrees; heading += kStepDegrees) {
    const float worth = Worth(Trace(heading));
    if (worth <= bestWorth) continue;
    best = heading;
    bestWorth = worth;
  }
  return best;
}

// The press lands 0.72 from the hero and the drag ends at 0.9, both on the same line, so the
// finger points along `heading` throughout.
void AimAndRelease(Driver& driver, float heading) {
  const Vec2 hero = Level().playerView->Position();
  const Vec2 reach = DirectionOf(heading) * kFingerDistance;
  driver.Press(WorldToScreen(hero + reach * 0.8f));
  driver.MoveTo(WorldToScreen(hero + reach), kAimSeconds);
  driver.Release();
}

}  // namespace vantor
