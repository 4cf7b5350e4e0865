#pragma once

#include "shop/tasks/task_popup.h"

namespace vantor {

class UiHub;

/// The growth fund: gems at account levels on one track, and bundles at zones on the other. A track
/// pays only once it is owned, and the fund ends with the last reward of the first.
class PopupGrowthFund final : public TaskPopup {
 public:
  enum Track { kByLevel, kByZone };

  static void Build(UiHub& hub);
  /// Whether all of the first track is claimed, which it also records.
  static bool CheckDone();

  /// Makes the track the player's own, and shows it.
  void EventPurchaseIAP(Track track);

  void Push() override;
  void Refresh() override;
  void InEnd() override;

 private:
  /// What stands above the list while a track is shown.
  struct Header {
    Ref<kit::TabButton> tab;
    Ref<Node> page;
    Ref<Node> offer;
    Ref<Node> ownedNote;
  };

  std::vector<Task> Tasks() override;
  void Claim(const Task& task) override;
  void Go(const Task& task) override;

  void AddHeader(Node& banner, Node& tabs, Track track);
  void ShowTrack(Track track);
  /// Tells a player who does not own the shown track how to get it.
  bool RequireOwned() const;

  Track currentPage = kByLevel;
  std::array<Header, 2> headers;
};

}  // namespace vantor
