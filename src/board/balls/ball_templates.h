#pragma once

#include "data/kinds/ball_type.h"

namespace vantor {

class Node;
struct Template;

/// The bouncing ball of a kind, named after it. A missile that homes is a `Rocket` instead.
const Template& BallTemplate(BallType kind);
/// What a splitter breaks into.
const Template& MiniBallTemplate();
/// What every ball is made of but its skill: flight, trigger, loop breaker and look. The kind names
/// its picture, its level and what it bounces off; the caller adds one skill.
void BuildBallBody(Node& node, BallType kind, bool mini);

}  // namespace vantor
