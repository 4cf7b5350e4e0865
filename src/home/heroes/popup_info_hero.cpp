/*
 * Lays out a popup about one hero and keeps it in step with the records. Active stores the hero,
 * InStart opens the first tab and draws, and UpdateUI derives both buttons, the portrait and the
 * open tab from the player's data. Select, Unlock and the tabs' bought signal all end in
 * Celebrate, which redraws the popup and then the heroes view beneath.
 */
#include "home/heroes/popup_info_hero.h"

#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "home/heroes/hero_portrait.h"
#include "home/heroes/ui_heroes.h"

namespace vantor {

void PopupInfoHero::Build(UiHub& hub) {
  using namespace kit;
  auto ui = Popup<PopupInfoHero>(hub, "PopupInfoHero",
                                 {.title = "HERO", .size{980, 1460}, .ribbon = Hue::Purple});
  PopupInfoHero& popup = ui.screen;
  popup.portrait = HeroPortrait::Build(Group(ui.body, "Portrait", Top(0, -340, 900, 500)));

  Node& titles = Row(ui.body, Top(0, -652, 890, 96), 6);
  popup.tabs = BaseInfoHero::BuildAll(Panel(ui.body, Top(0, -965, 890, 530), kWell).GetNode());
  for (std::size_t i = 0; i < popup.tabs.size(); ++i) {
    const char* title = BaseInfoHero::kTitles[i];
    popup.tabButtons[i] = Tab(titles, title, title, Sized(210, 96));
    popup.tabButtons[i]->SetUpEvent(popup, [&popup, i] { popup.ActivePage(i); });
    popup.tabs[i]->bought.Connect(popup, &PopupInfoHero::Celebrate);
  }

  // Both buttons share this place, which works because UpdateUI shows exactly one of them, by
  // whether the hero is unlocked.
  const Place action = Bottom(0, 120, 400, 130);
  popup.btnSelect =
      Slab(ui.body, "Select", "Select", action).SetUpEvent(popup, &PopupInfoHero::Select);
  popup.btnUnlock =
      Slab(ui.body, "Unlock", "Unlock", action).SetUpEvent(popup, &PopupInfoHero::Unlock);
  hub.popupInfoHero = popup;
}

void PopupInfoHero::Active(HeroType type) {
  heroType = type;
  Active();
}

void PopupInfoHero::InStart() {
  // Without the reset, ActivePage(0) would return early when the first tab is already open and
  // leave it drawn for the previous hero. UpdateUI dereferences idActive, so a page has to be
  // chosen before it runs.
  idActive.reset();
  ActivePage(0);
  UpdateUI();
}

void PopupInfoHero::UpdateUI() {
  const HeroesData& roster = DataDynamic::HeroesData();
  const bool unlocked = roster.CheckUnlock(heroType);
  portrait->Show(heroType, {.level = "Level", .gains = false});
  btnSelect->SetActive(unlocked);
  btnSelect->SetUsable(DataDynamic::PlayerData().TypeHero != heroType);
  btnUnlock->SetActive(!unlocked);
  btnUnlock->SetUsable(roster.CheckEnoughPieces(heroType));
  tabs[*idActive]->UpdateUI(heroType);
}

void PopupInfoHero::ActivePage(std::size_t index) {
  if (idActive == index) return;
  idActive = index;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabButtons[i]->SetSelected(i == index);
    tabs[i]->DeactiveCanvas();
  }
  tabs[index]->UpdateUI(heroType);
  tabs[index]->ActiveCanvas();
}

void PopupInfoHero::Select() {
  Screens().uiHero->Select(heroType);
  Celebrate();
}

void PopupInfoHero::Unlock() {
  HeroesData& roster = DataDynamic::HeroesData();
  // Checked again at the tap, so that a hero is not unlocked twice or without enough pieces.
  if (roster.CheckUnlock(heroType) || !roster.CheckEnoughPieces(heroType)) return;
  roster.UnlockHero(heroType);
  Celebrate();
}

void PopupInfoHero::Celebrate() {
  UpdateUI();
  portrait->Cheer();
  Screens().uiHero->Refresh();
}

}  // namespace vantor
