/*
 * Builds the level bar and the lesson that explains it. `LevelBar` makes both the HUD's bar and
 * the lesson's copy, so the copy has the same place and size within its parent.
 */
#include "battle/screens/hud/exp_lesson.h"

#include "battle/screens/motion.h"
#include "battle/screens/widgets.h"

namespace vantor {

kit::ProgressBar& LevelBar(kit::Parent parent) {
  kit::ProgressBar& bar = kit::Bar(parent, kit::Top(-70, -64, 550, 54));
  kit::Icon(bar, "balls/basic", kit::Left(-4, 0, 74));
  return bar;
}

ExpLesson& ExpLesson::Build(Node& parent) {
  Node& node = kit::Group(parent, "ExpLesson");
  auto& lesson = node.Add<ExpLesson>();
  kit::Dim(node, 0.8f);
  lesson.btnCloseTutorial = TapAnywhere(node, "Continue");
  // Centred on the same point as the bar, so both have to move together.
  kit::Glow(node, kit::Top(-70, -64, 900, 260));
  lesson.bar = LevelBar(node);
  kit::Icon(node, "ui/icons/tutorial_hand", kit::Top(-50, -200, 170));
  const Image& note = kit::Panel(node, kit::Top(0, -450, 880, 270), kit::kCream);
  lesson.txtDes = kit::Text(note, "Defeat enemies to fill this bar.\nA full bar earns a new ball!",
                            kit::Fill(44), kit::kInked.Sized(50));
  lesson.txtTabToContinue = TapToContinue(node);
  node.SetActive(false);
  return lesson;
}

void ExpLesson::Show(bool status) {
  // Hiding the lesson halfway must also drop the pending callback, which would otherwise unlock
  // the button of a hidden lesson.
  Tween::KillOf(*this);
  btnCloseTutorial->Lock();
  GetNode().SetActive(status);
  if (!status) return;
  // The button unlocks between the two texts: after the 0.5 s of the description, and before the
  // hint to tap is typed.
  Tween::Sequence(*this)
      .Append(TypeIn(*txtDes, 0.5f))
      .AppendCallback([this] { btnCloseTutorial->UnLock(); })
      .Append(TypeIn(*txtTabToContinue, 0.5f));
}

}  // namespace vantor
