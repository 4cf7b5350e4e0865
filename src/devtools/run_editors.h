#pragma once

#include <vector>

#include "data/kinds/powerup_type.h"
#include "devtools/tool_page.h"

namespace vantor {

class Label;
class UIButton;

/// A page of buttons that each add something to the running battle, and do nothing without one.
class RunEditor : public ToolPage {
 public:
  void Refresh() override;

 protected:
  /// Makes the hint and the scrolling grid; returns the node that takes the buttons.
  Node& BuildGrid();

 private:
  Ref<Label> hint;
};

/// Activates any powerup at once. Those that the run holds are faded and locked.
class PowerupEditor final : public RunEditor {
 public:
  static ToolPage& Build(Node& page);

  void Refresh() override;

 private:
  struct Entry {
    PowerupType type;
    Ref<UIButton> button;
  };

  void SelectPowerUp(PowerupType type);

  std::vector<Entry> entries;
};

/// Adds a ball of any collectable kind, and closes the panel.
class BallEditor final : public RunEditor {
 public:
  static ToolPage& Build(Node& page);
};

}  // namespace vantor
