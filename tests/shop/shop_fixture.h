#pragma once

#include "data/data_dynamic.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_home.h"
#include "playtest/game_fixture.h"

namespace vantor {

/// A test that starts at home, with the tutorials done and the start-up popups dismissed.
class ShopFixture : public GameFixture {
 protected:
  ShopFixture() { options.noTutorial = true; }

  void SetUp() override {
    GameFixture::SetUp();
    ArriveHome();
  }

  static StoreData& Wallet() { return DataDynamic::StoreData(); }

  static int BallPieces() {
    int pieces = 0;
    for (const BallValue& ball : DataDynamic::BallData().Balls) pieces += ball.BallPiece;
    return pieces;
  }

  static PacksData& Packs() { return DataDynamic::PacksData(); }

  void Advance(int level, int zone) {
    DataDynamic::PlayerData().Level = level;
    DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = zone;
    Screens().uiHome->Refresh();
    Wait(0.1f);
  }

  void ArriveHome() {
    UntilLoaded();
    for (Wait(1); Ui().UiStack().size() > 1; Wait(1)) Back();
  }

  void RestartToHome() {
    Restart();
    ArriveHome();
  }

  /// Taps, and lets the popup or page that follows come to rest.
  void Choose(std::string_view widget) {
    Tap(widget);
    Wait(1);
  }

  void ShopAt(std::string_view widget) {
    Choose("TabShop");
    Scroll(widget);
    Wait(1);
  }

  /// Waits out the reward popup or the box opening, and closes it.
  void Collect() {
    Until("Tap to close");
    Wait(0.6f);
    Tap(Vec2{540, 1700});
    Wait(1);
  }

  void SetClockBeforeMidnight(int seconds) {
    ShiftClock(game_time::NextMidnight() - game_time::Now() - seconds * kTicksPerSecond);
  }
};

}  // namespace vantor
