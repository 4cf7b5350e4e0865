#pragma once

#include <vector>

namespace vantor {

class GirdNote;
struct DamageBall;

/// Gives the living enemy of each cell its own copy of a hit, placed on that enemy.
void HitArea(const std::vector<GirdNote*>& cells, DamageBall hit);

}  // namespace vantor
