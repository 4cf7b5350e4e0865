#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "home/shell/home_canvas.h"

namespace vantor {

class FadeGroup;
class ShinyEffectHub;
class UIButton;
class UISlotBall;
class UiHome;
class WaveRewardProgress;
class ZoneCard;

/// The middle page of the home: the zone, its milestone chests, the ball sets and the Play button,
/// with room at its sides for the offers and events.
class CampaignPage final : public Behaviour, public IHomeCanvas {
 public:
  static void Build(UiHome& home);

  /// Empty rectangles for the offers and events. They fade with the page.
  struct Room {
    /// 160 x 600 each, for three tiles.
    Ref<Node> leftSidebar;
    Ref<Node> rightSidebar;
    /// 160 square, right of the zone's name.
    Ref<Node> season;
    /// 220 x 190, left of the Play button.
    Ref<Node> beginnerMission;
  };

  Room room;
  /// It has become the current page, or is no longer; the home's closing counts as the latter.
  Signal<bool> activeChanged;

  UIButton& PlayButton() const { return *btnPlay; }
  WaveRewardProgress& Chests() const { return *chests; }

  /// Makes it as it should be found on coming home.
  void Reset();
  void UpdateUI();
  /// What `UpdateUI` shows of the save that can be shown twice unchanged: the zone and the balls.
  void ShowAhead();
  /// Whether it takes touches; `anim` also fades it back in after the daily modes.
  void ActiveHome(bool active, bool anim);

  int GetIndex() const override { return kCampaignPage; }
  void OnChanger() override;
  void Disable() override { ActiveCanvasTabHome(false); }

 private:
  void ActiveCanvasTabHome(bool status);
  void EventButtonDailyMode();

  Ref<FadeGroup> cgHome;
  Ref<ZoneCard> zoneCard;
  Ref<WaveRewardProgress> chests;
  Ref<UISlotBall> slotBall;
  Ref<ShinyEffectHub> shine;
  Ref<UIButton> btnPlay;
  Ref<UIButton> btnDailyMode;
  Ref<UIButton> btnToolHack;
};

}  // namespace vantor
