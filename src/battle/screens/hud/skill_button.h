#pragma once

#include "engine/scene/node.h"

namespace vantor {

class Image;
class Label;
class UIButton;

/// The HUD's button for the hero's skill: small, with a filling ring and the waves to wait, until
/// the skill is ready.
class SkillButton final : public Component {
 public:
  /// `marker` follows the hero, and is given a sign that shows while the skill is ready.
  static SkillButton& Build(Node& parent, Node& marker);
  /// Skills open with the third zone.
  static bool IsUnlocked();

  UIButton& Control() const { return *button; }
  /// Takes the pictures of the hero in use.
  void ShowHero();
  void ShowCountdown(int wavesLeft, float progress);

  /// Slides to the other corner while the hero stands where it would hide them.
  void LateUpdate() override;

 private:
  Ref<UIButton> button;
  Ref<Node> rectBtnSkill;
  Ref<Node> imgBgSkill;
  Ref<Node> glow;
  Ref<Node> padlock;
  Ref<Image> imgBtnSkill;
  Ref<Image> imgBtnSkill1;
  Ref<Image> imgBtnLineSkill;
  Ref<Image> imgMarker;
  Ref<Label> txtCountdown;
  Ref<Label> txtInfo;
};

}  // namespace vantor
