#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundations/kit/place.h"

namespace vantor {

/// The arrow that marks a ball as ready for an upgrade.
class UpgradeBadge final : public Component {
 public:
  static UpgradeBadge& Build(kit::Parent parent, kit::Place place);

  void Show(bool shown, bool bobbing);

 private:
  Vec2 rest{};
  Tween bob;
};

}  // namespace vantor
