#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/kinds/type_mission.h"
#include "foundations/kit/controls.h"
#include "foundations/kit/displays.h"

namespace vantor {

/// Something to achieve and what it pays, as any list of the events shows it.
struct Task {
  enum class State { Open, Claimable, Claimed };
  struct Progress {
    int have = 0;
    int need = 1;
  };
  struct Prize {
    Picture picture;
    int amount = 0;
    Rarity tile = Rarity::Common;

    static Prize Of(ResourcesType type, int amount, Rarity tile = Rarity::Rare) {
      return {kit::ResourceIcon(type), amount, tile};
    }
  };

  static State StateOf(bool reached, bool claimed) {
    return claimed ? State::Claimed : reached ? State::Claimable : State::Open;
  }

  /// Its row in its table, which stays the same however the list is sorted.
  int id = 0;
  TypeMission type = TypeMission::LI;
  State state = State::Open;
  std::string title;
  std::optional<Progress> progress{};
  std::vector<Prize> prizes{};
};

/// How the rows of one list look.
struct TaskRowStyle {
  Vec2 size{920, 170};
  const char* panel = kit::kTile;
  const char* claimCaption = "CLAIM";
  const char* goCaption = "GO";
};

/// One task on screen: its title and progress, its prizes, and a button or a tick.
class TaskRow final : public Component {
 public:
  /// `name` is the button's.
  static TaskRow& Build(kit::Parent list, std::string name, const TaskRowStyle& style);

  void Show(const Task& task);
  const Task& Shown() const { return shown; }
  kit::SlabButton& Button() const { return *button; }

 private:
  /// Returns the width that the tiles take.
  float ShowPrizes();

  TaskRowStyle style;
  Task shown;
  Ref<Image> panel;
  Ref<Label> title;
  Ref<kit::ProgressBar> bar;
  std::vector<Ref<kit::RewardCell>> tiles;
  Ref<kit::SlabButton> button;
  Ref<Node> tick;
};

}  // namespace vantor
