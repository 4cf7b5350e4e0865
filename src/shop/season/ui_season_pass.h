#pragma once

#include "foundations/kit/displays.h"
#include "shop/events/event_popup.h"

namespace vantor {

class SeasonPassItem;
class UiHub;

/// A small panel that springs up over the season pass, and closes at a tap beside it.
class SeasonNote final : public Behaviour {
 public:
  static SeasonNote& Build(kit::Parent screen, std::string name, Vec2 size);

  Node& Body() const { return *panel; }
  void Open();
  void Close() { GetNode().SetActive(false); }

 private:
  Ref<Node> panel;
  Ref<FadeGroup> group;
};

/// The season pass: thirty levels climbed with season points, each with a free prize and a premium
/// one. It also makes its own button on the home page.
class UISeasonPass final : public EventPopup {
 public:
  static void Build(UiHub& hub);

  void Push() override;
  /// Scrolls to the current level.
  void InEnd() override;
  void Pop() override;
  void Refresh() override;

 private:
  void AddPremiumNote(kit::Parent screen);
  void AddInfoNote(kit::Parent screen);
  void UpdateTimer() override;

  std::vector<Ref<SeasonPassItem>> items;
  Ref<ScrollView> list;
  Ref<Label> txtLevel;
  Ref<kit::ProgressBar> bar;
  Ref<Label> txtTime;
  Ref<Label> txtPopupTime;
  Ref<SeasonNote> premiumNote;
  Ref<SeasonNote> infoNote;
  Ref<Label> txtTitle;
  Ref<Node> imgTick;
  Ref<Node> offer;
};

/// The season's level and progress on the home page, from the zone at which the season opens.
class ButtonSeasonPass final : public Component {
 public:
  static void Build(UiHub& hub);

  void UpdateUI();

 private:
  Ref<Label> txtLevel;
  Ref<kit::ProgressBar> bar;
  Ref<Node> imgCollect;
};

}  // namespace vantor
