#pragma once

#include "battle/game_manager.h"
#include "data/data_dynamic.h"
#include "foundations/screens/ui_hub.h"
#include "home/shell/ui_home.h"
#include "playtest/game_fixture.h"

namespace vantor {

/// Starts at home with the tutorials done and no start-up popup in the way.
class HomeFixture : public GameFixture {
 protected:
  HomeFixture() { options.noTutorial = true; }

  void SetUp() override {
    GameFixture::SetUp();
    ArriveHome();
  }

  void ArriveHome() {
    WaitFor([] { return GameManager::Initialized(); });
    Manager().ShowTutorial = false;
    UntilLoaded();
    Wait(kSettleSeconds);
  }

  /// Taps, and waits for whatever that opens or closes.
  void Use(std::string_view widget) {
    Tap(widget);
    Wait(kSettleSeconds);
  }

  static void Redraw() { Screens().uiHome->Refresh(); }

  static void ReachZone(int zone) {
    DataDynamic::ZoneData().Zone = DataDynamic::ZoneData().ZoneUnlocked = zone;
    Redraw();
  }

  static StoreData& Wallet() { return DataDynamic::StoreData(); }

  static constexpr float kSettleSeconds = 0.7f;
};

}  // namespace vantor
