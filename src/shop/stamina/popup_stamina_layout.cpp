/*
 * Lays out the popup's two refill cards through one shared lambda and keeps each card's button and
 * attempts label in the screen. It then binds each button to its own handler and hands the screen
 * to the hub.
 */
#include <fmt/format.h>

#include "foundations/kit/kit.h"
#include "shop/stamina/popup_stamina.h"

namespace vantor {

using namespace kit;

void PopupStamina::Build(UiHub& hub) {
  auto ui = Popup<PopupStamina>(hub, "PopupStamina",
                                {.title = "Stamina", .size{960, 960}, .ribbon = Hue::Green});
  Text(ui.body, "One point comes back every 6 minutes.", Top(0, -150, 860, 60),
       kBody.Tinted(kMist));

  // The cards are 430 wide with their centres 226 either side of the middle, which leaves a gap of
  // 22 between them.
  const auto addRefill = [&](const char* name, float x, int amount, float iconSide, Hue hue) {
    const Image& card = Panel(ui.body, Centre(x, -80, 430, 700), kWell);
    Glow(card, Top(0, -190, 420), kGreen.WithAlpha(0.45f));
    Icon(card, ResourceIcon(ResourcesType::Energy), Top(0, -180, iconSide));
    Text(card, fmt::format("+{}", amount), Top(0, -370, 360, 100), kTitle.Sized(84));
    return Refill{Slab(card, name, "", Bottom(0, 170, 340, 130), hue),
                  Text(card, "", Bottom(0, 60, 390, 50), kSmall.OneLine())};
  };

  PopupStamina& screen = ui.screen;
  screen.byGem = addRefill("RefillByGem", -226, kGemRefillStamina, 270, Hue::Gold);
  // The button is reached through the stored refill, so byGem has to be assigned first.
  screen.byGem.button->SetUpEvent(screen, &PopupStamina::EventRecoverByGem);
  screen.byAds = addRefill("RefillByAds", 226, kAdRefillStamina, 200, Hue::Blue);
  screen.byAds.button->SetIcon("ui/icons/video")
      .SetCaption("Watch")
      .SetUpEvent(screen, &PopupStamina::EventRecoverByAds);
  hub.popupStamina = screen;
}

}  // namespace vantor
