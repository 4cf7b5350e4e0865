/*
 * Builds the cheat page as check boxes bound to the shared developer switches, followed by rows
 * that write to the account's data. One table drives the switches both ways: Build makes a box per
 * entry, and Refresh copies the flags back into the boxes by the same index, so boxes and entries
 * must keep one order. The setters tell the form whether they took the number.
 */
#include "devtools/hack_in_game.h"

#include "battle/developer_switches.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/online/admanager.h"
#include "data/saving/data_manager.h"
#include "data/tables/zone_data.h"
#include "devtools/tool_form.h"
#include "engine/ui/check_box.h"

namespace vantor {
namespace {

struct Cheat {
  const char* caption;
  bool DeveloperSwitches::*on;
};

constexpr Cheat kCheats[] = {
    {"Hero takes no damage", &DeveloperSwitches::ignoreDamageEnemy},
    {"Enemies take no damage", &DeveloperSwitches::ignoreDamagePlayer},
    {"One hit kills an enemy", &DeveloperSwitches::hackKillEnemy},
    {"One hit kills a boss", &DeveloperSwitches::hackKillBoss},
    {"Daily modes always open", &DeveloperSwitches::hackDailyMode},
};

bool SetLevel(int level) {
  if (level < 1) return false;
  DataDynamic::PlayerData().SetLevel(level);
  return true;
}

// Wave 0 is taken, unlike level 0 or zone 0.
bool SetWave(int wave) {
  if (wave < 0) return false;
  DataDynamic::ZoneData().Wave = wave;
  return true;
}

// Both ends are included: with a limit of 20, zone 20 is taken and 21 refused, with the data left
// as it was.
bool SetZone(int zone) {
  if (zone < 1 || zone > DataConstants::ZoneData().ZoneLimit()) return false;
  DataDynamic::ZoneData().SetZone(zone);
  return true;
}

bool AddStamina(int quantity) {
  DataDynamic::StaminaData().AddEnergy(quantity);
  return true;
}

void ResetData() {
  DataManager::Instance()->CheckDataDefault();
  // Loading would fill the season's empty list, but the game goes on without loading.
  DataDynamic::PacksData().SeasonPassDefault();
  // Comes last, so that both resets above are in place when the save is made.
  DataManager::Instance()->SaveAllData();
}

// Does nothing while there is no ad manager.
void TestAds() {
  if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
}

}  // namespace

ToolPage& HackInGame::Build(Node& page) {
  auto& self = page.Add<HackInGame>();
  ToolForm form(page);
  form.Heading("SWITCHES");
  for (const Cheat& cheat : kCheats) {
    CheckBox& toggle = form.Switch(cheat.caption);
    toggle.ClickEvent.Connect(self, [on = cheat.on](bool state) { Switches().*on = state; });
    self.toggles.emplace_back(toggle);
  }
  form.Heading("ACCOUNT");
  form.Number("Level", "Set", SetLevel);
  form.Number("Wave", "Set", SetWave);
  form.Number("Zone", "Set", SetZone);
  form.Number("Stamina", "Add", AddStamina);
  form.Buttons("Video ad", {{"Show", kit::Hue::Blue, TestAds}});
  form.Buttons("All progress", {{"Reset", kit::Hue::Red, ResetData}});
  return self;
}

void HackInGame::Refresh() {
  for (std::size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetState(Switches().*kCheats[i].on);
}

}  // namespace vantor
