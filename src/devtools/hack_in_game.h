#pragma once

#include <vector>

#include "devtools/tool_page.h"

namespace vantor {

class CheckBox;

/// The page of cheat switches and of edits to the account's progress.
class HackInGame final : public ToolPage {
 public:
  static ToolPage& Build(Node& page);

  /// Shows the switches as they stand.
  void Refresh() override;

 private:
  std::vector<Ref<CheckBox>> toggles;
};

}  // namespace vantor
