#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "data/kinds/powerup_rarity.h"
#include "data/kinds/rarity.h"
#include "engine/render/picture.h"
#include "foundations/screens/screen_registry.h"
#include "foundations/screens/ui_control.h"
#include "foundations/singletons/scene_singleton.h"

namespace vantor {

class Canvas;
class Drawable;
class UiNotification;

/// In covers the screen, and Out uncovers it.
enum class Fading { In, Out };

/// The popups that may greet the player, in the order of their queue: the last is shown first.
enum class UiStart { SuperPack, SevenDays, GrowthFund, DailyTasks, TimePack, Offline, Resume };

/// The way to every screen of the main scene, their stack, the full-screen fade and the toast. It
/// also runs the queue of start-up popups, and turns the back key into a close.
class UiHub : public SingletonBind<UiHub>, public ScreenRegistry {
 public:
  /// Makes the hub with its fade and toast. Screens are built under its node.
  static UiHub& Build(Node& scene);

  Ref<UiNotification> uiNotification;
  /// What lies behind the battlefield, shown only while a battle is being played.
  Ref<Canvas> canvasBackgroundGame;
  /// Sent by `Setup` once the home screen is up, for the game to enter its first state.
  Signal<> enterFirstState;

  UiControl& Control() { return control; }
  /// Whether the battle's HUD is the top screen.
  bool UiGameOnActive() const;

  /// The first thing after loading.
  void Setup();
  /// Takes a quarter of a second. Touches and the back key are blocked while any of it shows.
  void Fading(vantor::Fading fading, std::function<void()> callback = {});
  bool IsFadeShown() const;
  void SetActiveCanvasBackgroundGame(bool on);

  /// Queues a start-up popup. It is dropped if `wanted` says no at any turn up to its own; one
  /// whose `Active` declines to open is passed over.
  void AddUiStart(UiStart place, UiBaseView& popup, std::function<bool()> wanted = {});
  void KickPopup(UiStart place) { UiStarts.erase(place); }
  /// Shows the next start-up popup, whose closing shows the one after.
  void SelectUiStart();
  /// Drops the start-up popups that are not wanted now.
  void SetupUIStart();

  static Picture GetFrameBall(Rarity rarity);
  static Picture GetFramePowerup(PowerupRarity rarity);
  static Colour GetColorRarity(Rarity rarity);

  void LateUpdate() override;

 protected:
  void OnAwake() override;

 private:
  struct StartPopup {
    Ref<UiBaseView> popup;
    std::function<bool()> wanted;
  };

  void FinishUncovering();

  UiControl control;
  Ref<Drawable> imgFading;
  bool uncovering = false;
  std::map<UiStart, StartPopup> UiStarts;
  /// From the start of a battle until the home screen is back, no start-up popup may open.
  bool awayFromHome = false;
  /// The next start-up popup is due as soon as the reward popup has closed.
  bool startAwaitsReward = false;
};

/// The main scene's hub: `Screens().popupPurchase.Open()`, `Screens().uiHome->Refresh()`.
inline UiHub& Screens() { return *UiHub::Instance(); }

/// Shows a line that rises and fades above every screen.
void Toast(std::string_view text);

}  // namespace vantor
