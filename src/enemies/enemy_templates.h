#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace vantor {

/// One template for each kind of enemy, named after it.
std::vector<Template> EnemyTemplates();

}  // namespace vantor
