#pragma once

// The one kit of builders from which every screen is made. Each takes a parent and a `Place`, and
// returns the widget that a behaviour would keep a `Ref` to, which can in turn be a parent.
// A whole popup:
//
//     class PopupGift : public UiPopup {                           // popup_gift.h
//      public:
//       static void Build(UiHub& hub);
//       void Refresh() override { prize->Show(ResourcesType::Gem, 20); }
//      private:
//       void Claim() { Toast("Claimed"); Ui().Pop(); }
//       Ref<kit::RewardCell> prize;
//     };
//
//     void PopupGift::Build(UiHub& hub) {                          // popup_gift_layout.cpp
//       auto ui = kit::Popup<PopupGift>(hub, "PopupGift", {.title = "A gift", .size{860, 700}});
//       kit::Text(ui.body, "For your return!", kit::Top(0, -160, 740, 70));
//       ui.screen.prize = kit::Reward(ui.body, kit::Centre(0, 20, 200));
//       kit::Slab(ui.body, "Claim", "Claim", kit::Bottom(0, 130, 380, 130), kit::Hue::Green)
//           .SetUpEvent(ui.screen, &PopupGift::Claim);
//       hub.popupGift = ui.screen;                                 // Screens().popupGift.Open()
//     }

#include "foundations/formatting.h"
#include "foundations/kit/controls.h"
#include "foundations/kit/displays.h"
#include "foundations/kit/pieces.h"
#include "foundations/kit/scaffolds.h"
#include "foundations/screens/ui_hub.h"
