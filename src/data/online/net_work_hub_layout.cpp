/*
 * Builds the hub together with its two overlapping views, the sign-in panel and the loading
 * spinner, and stores references to the parts that the hub later fades, turns or writes to. The
 * hub's OnAwake uses both buttons, so they have to be set before it runs.
 */
#include "data/language/label_languages.h"
#include "data/online/net_work_hub.h"
#include "data/online/ui_network.h"
#include "foundations/kit/kit.h"
#include "foundations/loading/loading_scene.h"

namespace vantor {
namespace {

UIButton& SignInButton(Node& panel, const char* caption, Picture icon, float y, kit::Hue hue) {
  // The caption is passed twice, and the label's text then becomes the translation key, so
  // changing the wording here also changes the key.
  auto& button = kit::Slab(panel, caption, caption, kit::Bottom(0, y, 620, 130), hue).SetIcon(icon);
  LabelLanguages::Translate(button.Caption());
  return button;
}

}  // namespace

NetWorkHub& NetWorkHub::Build(Node& parent, LoadingScene& loading) {
  Node& node = parent.AddChild("NetWorkHub");
  auto& hub = node.Add<NetWorkHub>();
  hub.loading = loading;
  hub.uiNetwork = UiNetwork::Build(node);

  Node& sheet = kit::Sheet(node, "SignIn", LoadingScene::kSortOrder + 1, SortingLayer::Tutorial);
  hub.canvas = sheet.Get<Canvas>();

  Node& panel = kit::Panel(sheet, kit::Bottom(0, 310, 800, 500)).GetNode();
  hub.cgSignin = panel.Add<FadeGroup>();
  hub.txtStatus = LabelLanguages::Translate(kit::Text(panel, "", kit::Top(0, -85, 720, 90)));
  hub.btnGoogle = SignInButton(panel, "Sign in", "ui/icons/cloud_save", 280, kit::Hue::Gold);
  hub.btnGuest = SignInButton(panel, "Guest", "ui/icons/account", 125, kit::Hue::Blue);

  Node& waiting = kit::Group(sheet, "LoadData", kit::Bottom(0, 240, 800, 260));
  // Starts invisible until a save has loaded. It is a child of the sheet, not of the panel, so
  // fading the sign-in panel out leaves it visible.
  hub.cgLoadData = waiting.Add<FadeGroup>(0.f);
  hub.rectLoadData = kit::Icon(waiting, "ui/kit/spinner", kit::Top(0, -75, 150)).GetNode();
  LabelLanguages::Translate(
      kit::Text(waiting, "Loading data", kit::Bottom(0, 45, 800, 80), kit::kButton));
  return hub;
}

}  // namespace vantor
