/*
 * Deals one prepared hit across a list of cells, re-aiming the function's own copy at each living
 * enemy in turn.
 */
#include "board/attacks/area_hit.h"

#include "board/cells/gird_note.h"
#include "board/damage/damage_ball.h"
#include "enemies/enemy.h"

namespace vantor {

void HitArea(const std::vector<GirdNote*>& cells, DamageBall hit) {
  for (const GirdNote* cell : cells) {
    Enemy* enemy = cell->LivingEnemy();
    if (!enemy) continue;
    hit.Position = enemy->Position();
    enemy->TakeDamage(hit);
  }
}

}  // namespace vantor
