#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "home/shell/home_canvas.h"
#include "shop/time/countdown.h"

namespace vantor {

class Label;
class LimitedPackHub;
class MonoBoxContent;
class OfferCell;
class ScrollView;
class UiHub;

/// The home's first page: limited packs, the daily store, ball boxes, gem packs and coin packs.
class UiShop final : public Behaviour, public IHomeCanvas {
 public:
  /// Fills a page of the home.
  static UiShop& Build(UiHub& hub, Node& page);

  /// Has the next showing scroll to the gem and coin packs, which are in view together.
  void TargetPacks() { isTargetPacks = true; }

  int GetIndex() const override { return kShopPage; }
  void OnChanger() override;
  /// Brings every cell up to date, and goes to the top.
  void Preview() override;
  /// Stops the countdowns and the animations.
  void Disable() override;

  /// Redraws the cells that a purchase or the time of day can change.
  void RefreshCells();

  /// Scrolls the rare box, which the shop's tutorial opens, to the middle of the page.
  MonoBoxContent& RevealTutorialBox();

  void OnCreate() override;

 private:
  /// How far below the top of the list a point of the world lies.
  float DepthOf(Vec2 world) const;
  void ScrollToPacks();
  void Restock();
  void Tick();
  void SetAnimated(bool on);

  void BuildDailyStore(Node& section);
  void BuildBoxes(Node& section);
  void BuildGemPacks(Node& section);
  void BuildCoinPacks(Node& section);

  bool isTargetPacks = false;
  Countdown countdown;

  Ref<ScrollView> scroller;
  Ref<LimitedPackHub> limitedPackHub;
  Ref<Label> dailyCountdown;
  Ref<Node> gemSection;
  std::vector<Ref<MonoBoxContent>> boxes;
  std::vector<Ref<OfferCell>> liveCells;
};

}  // namespace vantor
