#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace vantor {

/// Switches a list entry's own canvas off while the entry lies outside its view port.
class UiInvisible : public Component {
 public:
  /// Gives the entry a canvas of its own, unless it has one. No view port means the whole screen.
  static UiInvisible& AddTo(Node& entry, Node* viewPort);

  Signal<> eventIn;
  Signal<> eventOut;

  void Active(bool state);
  /// Shows or hides the entry, if it has come into or gone out of view.
  void Invisble();
  /// Writes to the log whether it is in view.
  void Invisbles() const;
  /// By a whole pixel at least.
  bool OverlapsViewPort() const;

 private:
  Ref<Node> viewPort;
};

/// Culls the entries that are its node's children, whenever the owner of the list asks.
class UiInvisibleHub : public Component {
 public:
  bool ignore = false;

  /// Collects the entries afresh.
  void GetItems();
  void ClearList() { uiInvisibles.clear(); }
  void UpdateUI();

 private:
  std::vector<Ref<UiInvisible>> uiInvisibles;
};

}  // namespace vantor
