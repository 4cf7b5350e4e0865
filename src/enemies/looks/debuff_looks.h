#pragma once

#include <array>

#include "data/kinds/debuff_type.h"
#include "engine/scene/component.h"

namespace vantor {

class Debuff;
class Rig;
class Sprite;
struct PowerupSwitches;

/// The ice, flames, sparks and marks that show an enemy's ailments.
class DebuffLooks final : public Component {
 public:
  static constexpr float kIceFadeSeconds = 0.1f;

  /// Builds itself under the enemy's node.
  static DebuffLooks& Build(Node& enemy, bool isBoss);
  explicit DebuffLooks(Sprite& ice);

  /// Shows exactly what the enemy has.
  void Show(const Debuff& debuff, const PowerupSwitches& powerups);
  /// Hides everything at once.
  void Clear();

 private:
  void ShowIce(bool on);
  /// A mark is made when first needed: most enemies never have one.
  void ShowMark(DebuffType type, std::string_view rig, bool on);

  Ref<Sprite> spDebuffFrozen;
  bool iced = false;
  std::array<Ref<Rig>, kDebuffTypeNames.size()> marks;
};

}  // namespace vantor
