#pragma once

#include "data/kinds/ball_type.h"

namespace vantor {

struct Template;

/// The bouncing ball of a kind, named after it. A missile that homes is a `Rocket` instead.
const Template& BallTemplate(BallType kind);
/// What a splitter breaks into.
const Template& MiniBallTemplate();

}  // namespace vantor
