/*
 * Collects references to the main scene's screens in one struct, so that one screen can open
 * another without including its header. The classes are only declared here; `ScreenRef` keeps a
 * `UiBaseView` reference beside the typed one and opens the screen through that. A reference that
 * has not been assigned is empty, and its `Open` does nothing.
 */
#pragma once

#include "foundations/screens/screen_ref.h"

namespace vantor {

// A new screen needs a declaration here and a field below. The builder that assigns the field must
// include the screen's own header, as the assignment converts to `UiBaseView`.
class Popup7Days;
class PopupAfk;
class PopupBall;
class PopupDailyTask;
class PopupGrowthFund;
class PopupInfoBall;
class PopupInfoHero;
class PopupPowerup;
class PopupPurchase;
class PopupQuickReward;
class PopupRating;
class PopupRevive;
class PopupReward;
class PopupSpin;
class PopupStamina;
class PopupSuperPack;
class PopupZoneInfo;
class ToolHack;
class UIAbility;
class UIBallController;
class UIBeginMission;
// Spelling counts, `UI` or `Ui`: a wrong one would quietly declare another class, and the mistake
// would show only where the field is assigned or used.
class UIHeroes;
class UIReward;
class UISeasonPass;
class UITimePack;
class UIUnlockContent;
class UiBalls;
class UiDallyMode;
class UiExit;
class UiGamePlay;
class UiHome;
class UiPause;
class UiPowerupModePiece;
class UiResult;
class UiRezone;
class UiShop;
class UiShopCoin;
class UiShopDaily;
class UiShopReward;
class UiTutorial;
class UiTutorialReward;

/// Every screen of the main scene. Each screen's builder enters it here: `hub.uiPause = pause;`.
struct ScreenRegistry {
  // Home and collection.
  ScreenRef<UiHome> uiHome;
  ScreenRef<UiBalls> uiBalls;
  // The field name is not always the class name: this one drops the plural, and `popupInfoZone`
  // swaps the words of `PopupZoneInfo`.
  ScreenRef<UIHeroes> uiHero;
  ScreenRef<UIBallController> uiBallController;
  ScreenRef<UIAbility> uiAbility;
  ScreenRef<PopupInfoBall> popupInfoBall;
  ScreenRef<PopupInfoHero> popupInfoHero;
  ScreenRef<PopupZoneInfo> popupInfoZone;
  ScreenRef<PopupReward> popupReward;
  ScreenRef<UIUnlockContent> uiUnlockContent;
  ScreenRef<UiDallyMode> uiDallyMode;
  ScreenRef<PopupRating> popupRating;

  // Battle.
  ScreenRef<UiGamePlay> uiGamePlay;
  // `uiPause.Open()` works with the class merely declared; calling a member of `UiPause` itself
  // needs its header.
  ScreenRef<UiPause> uiPause;
  ScreenRef<UiExit> uiExit;
  ScreenRef<UiResult> uiResult;
  ScreenRef<UiRezone> uiRezone;
  ScreenRef<PopupRevive> popupRevive;
  ScreenRef<PopupPowerup> popupPowerup;
  ScreenRef<PopupBall> popupBall;
  ScreenRef<PopupSpin> popupSpin;
  ScreenRef<UiPowerupModePiece> uiPowerupModePiece;

  // Shop.
  ScreenRef<UiShop> uiShop;
  ScreenRef<UiShopReward> uiShopReward;
  ScreenRef<UiShopDaily> uiShopDaily;
  ScreenRef<UiShopCoin> uiShopCoin;
  ScreenRef<UIReward> uiReward;
  ScreenRef<PopupPurchase> popupPurchase;
  ScreenRef<PopupStamina> popupStamina;

  // Offers and events.
  ScreenRef<UISeasonPass> uiSeasonPass;
  ScreenRef<PopupGrowthFund> popupGrowthFund;
  ScreenRef<Popup7Days> popup7Days;
  ScreenRef<PopupSuperPack> popupSuperPack;
  ScreenRef<UITimePack> uiTimePack;
  ScreenRef<PopupDailyTask> popupDailyTask;
  ScreenRef<UIBeginMission> uiBeginMission;
  ScreenRef<PopupAfk> popupAfk;
  ScreenRef<PopupQuickReward> popupQuickReward;

  // Tutorial and developer tools.
  ScreenRef<UiTutorial> uiTutorial;
  ScreenRef<UiTutorialReward> uiTutorialReward;
  ScreenRef<ToolHack> toolHack;
};

}  // namespace vantor
