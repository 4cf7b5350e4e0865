#pragma once

#include <string>
#include <vector>

#include "engine/input/touch_target.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace vantor {

class Label;

/// A choice of one text among several. A tap unfolds the options over everything else on screen.
class DropDown final : public Cloneable<DropDown, TouchTarget> {
 public:
  /// `row` builds the look of one option, with a `Label` in it; each is as large as the drop-down.
  DropDown(Label& caption, std::vector<std::string> options, Template row);

  /// The new index, whenever the player picks another option.
  Signal<int> changed;

  int Value() const { return value; }
  /// Shows an option without telling the listeners.
  void SetValue(int index);

  void OnClick(const Pointer&) override { Unfold(); }
  void OnDisable() override { Fold(); }
  void Remap(const CloneMap& map) override;

 private:
  void Unfold();
  void AddRow(Node& column, int index);
  void Pick(int index);
  void Fold();

  Ref<Label> caption;
  std::vector<std::string> options;
  Template row;
  Ref<Node> unfolded;
  int value = 0;
};

}  // namespace vantor
