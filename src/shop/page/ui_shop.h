#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "shop/time/countdown.h"

namespace vantor {

class Canvas;
class Label;
class LimitedPackHub;
class MonoBoxContent;
class OfferCell;
class ScrollView;
class UiHub;

/// The home's first page: limited packs, the daily store, ball boxes, gem packs and coin packs.
class UiShop final : public Behaviour {
 public:
  /// Fills a page of the home that is as large as the screen, and keeps clear of the two bars.
  static UiShop& Build(UiHub& hub, Node& page);

  /// Asks the home to turn to this page, even if it is the current one.
  Signal<> pageWanted;

  /// Brings the page up, scrolled to the gem and coin packs, which are in view together.
  void GoToPacks();
  /// The page has become the current one.
  void ScrollOnEnable();
  /// The page has been left: it is hidden, and its countdowns and animations stop.
  void Disable();
  /// Redraws the cells that a purchase or the time of day can change.
  void RefreshCells();

  /// Scrolls the rare box, which the shop's tutorial opens, to the middle of the page.
  MonoBoxContent& RevealTutorialBox();

  void OnCreate() override;

 private:
  /// How far below the top of the list a point of the world lies.
  float DepthOf(Vec2 world) const;
  void ScrollToPacks();
  void Tick();
  void SetAnimated(bool on);

  void BuildDailyStore(Node& section);
  void BuildBoxes(Node& section);
  void BuildGemPacks(Node& section);
  void BuildCoinPacks(Node& section);

  bool isTargetPacks = false;
  Countdown countdown;

  Ref<Canvas> canvas;
  Ref<ScrollView> scroller;
  Ref<LimitedPackHub> limitedPackHub;
  Ref<Label> dailyCountdown;
  Ref<Node> gemSection;
  std::vector<Ref<MonoBoxContent>> boxes;
  std::vector<Ref<OfferCell>> liveCells;
};

}  // namespace vantor
