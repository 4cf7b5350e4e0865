#pragma once

#include "devtools/tool_page.h"

namespace vantor {

class DropDown;

/// The page that edits the wallet, the ball pieces and the heroes.
class HackIneventory final : public ToolPage {
 public:
  static ToolPage& Build(Node& page);

  /// Whether the number is the entry chosen in the list of the pieces' kinds, counted from 1.
  bool T(int number) const;
  /// The same for the list of the developer runs' kinds.
  bool Tb(int number) const;

 private:
  bool SetPieces(int quantity) const;

  /// The kind whose pieces are set.
  Ref<DropDown> dropdown;
  /// The kind of every ball in a developer run.
  Ref<DropDown> dropdownBall;
};

}  // namespace vantor
