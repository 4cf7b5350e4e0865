#pragma once

#include "devtools/tool_page.h"

namespace vantor {

class DropDown;

/// The page that edits the wallet, the ball pieces and the heroes.
class HackIneventory final : public ToolPage {
 public:
  static ToolPage& Build(Node& page);

 private:
  bool SetPieces(int quantity) const;

  /// The kind whose pieces are set.
  Ref<DropDown> dropdown;
};

}  // namespace vantor
