#pragma once

namespace vantor {

class Node;

/// A battle object that the hubs' sweeps can put away.
class IDestroy {
 public:
  /// Returns it to its pool at once.
  virtual void SetPoolObject() = 0;

 protected:
  ~IDestroy() = default;
};

/// Takes a node out of its parent now: through its `IDestroy` if it has one, else by destroying it.
void SweepAway(Node& node);
/// The same for every child.
void SweepChildren(Node& parent);

}  // namespace vantor
