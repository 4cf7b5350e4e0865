#pragma once

#include "shop/tasks/task_popup.h"

namespace vantor {

class UiHub;

/// Today's tasks, each worth gems or keys and a few season points. They count whether or not the
/// popup is open.
class PopupDailyTask final : public TaskPopup {
 public:
  static void Build(UiHub& hub);

  void Push() override;
  void OnCreate() override;

 private:
  std::vector<Task> Tasks() override;
  void Claim(const Task& task) override;
  void UpdateTimer() override;

  Ref<Label> timeLeft;
};

}  // namespace vantor
