#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/tween/tween.h"

namespace vantor {

struct AbilityItem;
class AbilityIcon;
class Image;
class Label;

namespace kit {
class SlabButton;
}

/// The note over a tapped node of the ability tree: what it does, and the button that buys it. It
/// follows the node as the tree scrolls.
class AbilityInfoFrame final : public Component {
 public:
  static AbilityInfoFrame& Build(Node& page);

  Signal<> bought;

  kit::SlabButton& BuyButton() const { return *btnUpgrade; }

  /// The node is a row of the ability table.
  void OpenPopup(const AbilityItem& node, Node& iconNode);
  void ClosePopup();

  void Arrange() override;

 private:
  void Fill();
  void Upgrade();

  /// None while it is closed or closing.
  const AbilityItem* data = nullptr;
  Ref<Node> anchor;
  /// Stands on the node, and scales from there.
  Ref<Node> popup;
  Ref<Node> note;
  Ref<Node> tail;
  /// The node again, above the mask.
  Ref<AbilityIcon> icon;
  Ref<Image> imgMask;
  Ref<Node> imgTick;
  Ref<Label> txtName;
  Ref<Label> txtDes;
  Ref<Label> txtDesNoti;
  Ref<kit::SlabButton> btnUpgrade;
  Tween animation;
};

}  // namespace vantor
