/*
 * Builds the popup once, hidden, with a dimmed backdrop, the panel that asks and the view that
 * waits. Each has its own alpha, so UiNetwork can swap panel for waiting view while the backdrop
 * stays, or fade everything together through the group on the sheet.
 */
#include "data/language/label_languages.h"
#include "data/online/ui_network.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

/// On the topmost layer, above every other canvas.
constexpr int kSortOrder = 1000;

}  // namespace

UiNetwork& UiNetwork::Build(Node& parent) {
  Node& sheet = kit::Sheet(parent, "UiNetwork", kSortOrder, SortingLayer::Tutorial);
  auto& popup = sheet.Add<UiNetwork>();
  popup.canvas = sheet.Get<Canvas>();
  // Matches the starting phase, Hidden, because Enter has not run yet to switch the canvas off.
  popup.canvas->SetEnabled(false);
  popup.cgWhole = sheet.Add<FadeGroup>();
  popup.mask = kit::Dim(sheet);

  // The panel rests at four fifths of its size, so everything on it is made that much larger.
  Node& panel = kit::Panel(sheet, kit::Sized(1100, 1060)).GetNode();
  // UiNetwork scales this node, and all that is on the panel scales with it.
  popup.rectMain = panel;
  popup.cgMain = panel.Add<FadeGroup>();
  LabelLanguages::Translate(
      kit::Ribbon(panel, "NO INTERNET", kit::Top(0, -10, 940, 185)).SetFontSize(88));
  kit::Glow(panel, kit::Top(0, -350, 560), kit::kBlue.WithAlpha(0.45f));
  kit::Icon(panel, "ui/icons/no_connection", kit::Top(0, -350, 360));
  LabelLanguages::Translate(kit::Text(panel, "Check your connection to keep playing",
                                      kit::Top(0, -660, 680, 180), kit::kBody.Sized(58)));
  auto& reconnect =
      kit::Slab(panel, "Reconnect", "Reconnect", kit::Bottom(0, 170, 580, 165), kit::Hue::Gold);
  LabelLanguages::Translate(reconnect.Caption().SetFontSize(70));
  reconnect.SetUpEvent(popup, &UiNetwork::Reconnect);
  // Closing does the same as the button: it moves on to the waiting view, and the game stays
  // covered until the connection returns.
  kit::CloseButton(panel, kit::TopRight(-22, -22, 120)).SetUpEvent(popup, &UiNetwork::Reconnect);

  Node& waiting = kit::Group(sheet, "Reconnecting");
  // Beside the panel and not inside it, so that it can fade in while the panel fades out.
  popup.cgReconnect = waiting.Add<FadeGroup>(0.f);
  popup.rectConnectIcon = kit::Icon(waiting, "ui/icons/refresh", kit::Centre(0, 90, 220)).GetNode();
  LabelLanguages::Translate(
      kit::Text(waiting, "Reconnecting...", kit::Centre(0, -110, 900, 90), kit::kButton));
  return popup;
}

}  // namespace vantor
