#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "home/shell/home_canvas.h"

namespace vantor {

class Label;
class UiHub;

/// The collection page, which shows the balls or the heroes, or neither until it is unlocked.
class UIBallController final : public Behaviour, public IHomeCanvas {
 public:
  enum class View { Balls, Heroes };

  static void Build(UiHub& hub);

  /// Redraws the balls and shows them.
  void Refresh();
  /// The same for the heroes.
  void EventHero();
  /// Lets a line about the hero rise from the middle of the screen.
  void EventShowHeroInfo(std::string_view text);

  int GetIndex() const override { return kBallsPage; }
  void OnChanger() override { Refresh(); }
  void Preview() override { Refresh(); }
  void Disable() override { floating.Complete(); }

 private:
  void ActivePage(View view);

  Ref<Node> txtLock;
  Ref<Label> txtHero;
  Tween floating;
};

}  // namespace vantor
