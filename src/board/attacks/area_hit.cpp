#include "board/attacks/area_hit.h"

namespace vantor {

void HitArea(const std::vector<GirdNote*>& cells, const DamageBall& hit) {
  for (const GirdNote* cell : cells) {
    Enemy* enemy = cell->LivingEnemy();
    if (!enemy) continue;
    DamageBall own = hit;
    own.Position = enemy->Position();
    enemy->TakeDamage(own);
  }
}

}  // namespace vantor
