#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/shade.h"

namespace vantor {

class HandTutorial;
class Label;
class UIButton;

/// What every tutorial speaks through: a sheet that dims the screen, singles out one thing, says a
/// few words about it and waits for the player. Await one of its routines at a time.
class Spotlight final : public Behaviour {
 public:
  /// It starts out showing nothing and stopping nothing.
  static Spotlight& Build(Node& parent, Sorting sorting);

  /// Closes a hole in on that part of the world, types the text, and waits for a tap anywhere.
  Routine Explain(Rect area, HoleShape shape, std::string_view text);
  /// Lifts a copy of `look` above the sheet, points at its `button`, and waits for a tap on the
  /// copy. The real control is not told. Without a text, the screen stays undimmed.
  Routine AwaitPress(Node& look, UIButton& button, std::string_view text);
  /// The same for a button on its own, which then does what a tap on it does.
  Routine Press(UIButton& button, std::string_view text);

  /// Types a text on the note, beside that part of the world.
  void Say(std::string_view text, Rect about);
  HandTutorial& Hand() const { return *hand; }
  /// Whether it keeps all touches from what lies beneath, also while it shows nothing.
  void SetBlocking(bool on) { blocker->SetActive(on); }
  void SetShown(bool on);

  /// Keeps the copy and the hand on their original, which may still be moving.
  void LateUpdate() override;

 private:
  void Dim(float alpha);
  void Lift(Node& look, UIButton& button);
  Routine AwaitClick(UIButton& button);
  void Clear();

  Ref<Node> blocker;
  Ref<Shade> mask;
  Ref<Hole> hole;
  Ref<Node> tfMask;
  Ref<Node> note;
  Ref<Label> txtDes;
  Ref<Label> txtTabTocontinue;
  Ref<UIButton> btnTabToContinue;
  Ref<HandTutorial> hand;

  Ref<UIButton> lifted;
  Ref<Node> original;
  Ref<Node> pointedAt;
  bool clicked = false;
};

}  // namespace vantor
