#pragma once

#include "shop/tasks/task_popup.h"

namespace vantor {

class UiHub;

/// The 7-days event: a tab of tasks for each day, whose points fill a bar of chests.
class Popup7Days final : public TaskPopup {
 public:
  /// Where along the bar each chest stands.
  static constexpr std::array kChestFractions{0.14f, 0.25f, 0.36f, 0.48f, 0.6f, 0.71f, 0.82f, 1.f};

  static void Build(UiHub& hub);
  /// How much of the bar so many points fill.
  static float FillAt(int points);

  void Push() override;
  void Refresh() override;
  void OnCreate() override;

 private:
  struct ButtonChangeDay {
    Ref<kit::TabButton> tab;
    Ref<Node> padlock;
    Ref<Node> dot;
  };
  struct ButtonOpenChest {
    Ref<Image> picture;
    Ref<Node> glow;
    bool isEpic = false;
  };

  std::vector<Task> Tasks() override;
  void Claim(const Task& task) override;
  void UpdateTimer() override;

  void AddChest(kit::Parent track, int chest);
  void AddDay(kit::Parent tabs, int day);
  void ChooseDay(int day);
  void OpenChest(int chest);
  void ShowChest(int chest);
  void ShowDay(int day);

  int currentDay = 0;
  std::vector<ButtonChangeDay> listButtonDays;
  std::vector<ButtonOpenChest> listOpenChest;
  Ref<kit::ProgressBar> bar;
  Ref<Label> points;
  Ref<Label> timeLeft;
};

}  // namespace vantor
