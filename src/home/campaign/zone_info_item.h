#pragma once

#include <vector>

#include "data/kinds/enemy_define.h"
#include "engine/scene/component.h"

namespace vantor {

class Image;
class Label;
class UIButton;

/// One row of the zone list. Its enemies can be held for their descriptions.
class ZoneInfoItem final : public Component {
 public:
  /// Asks a row to draw its zone again, as the player's progress now stands.
  static constexpr int kSameZone = -1;

  static void Build(Node& row);

  void UpdateUI(int zoneNumber = kSameZone);

 private:
  void BuildEnemyIcons(Node& row);
  void DrawEnemies(const std::vector<EnemyDefine>& kinds);
  void Pick() const;

  int zone = 0;
  Ref<UIButton> btnLoadZone;
  Ref<Label> txtZone;
  Ref<Label> txtName;
  Ref<Label> txtWave;
  Ref<Image> imgZone;
  Ref<Node> tick;
  /// The shade and the padlock.
  Ref<Node> lock;
  /// Each lies on a tile of its own.
  std::vector<Ref<Image>> infoEnemies;
};

}  // namespace vantor
