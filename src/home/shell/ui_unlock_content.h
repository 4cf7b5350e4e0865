#pragma once

#include <array>

#include "foundations/screens/ui_base_view.h"

namespace vantor {

struct EventStateChanged;
class Image;
class Label;
class UiHub;

/// Announces a newly unlocked zone, and then whatever part of the game has opened with it.
class UIUnlockContent final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  /// From its push to the end of its closing.
  bool IsOpening() const { return isOpening; }

  /// Opens only if there is something to announce.
  void Active() override;
  void InStart() override;
  void OutStart() override;
  void OutEnd() override;
  void OnCreate() override;

 private:
  /// A part of the game that opens with a zone.
  struct Content {
    Ref<Node> icon;
    bool isNew = false;
  };

  void Note(const EventStateChanged& change);
  void DrawZone();
  void ShowZoneStep();
  void ShowContentStep();
  void Reveal(Node& step, std::string_view title);
  void EventClose();

  Ref<Node> panel;
  Ref<Node> zonePanel;
  Ref<Node> contentPanel;
  Ref<Label> txtTitle;
  Ref<Label> txtClose;
  Ref<Label> txtZone;
  Ref<Label> txtZoneName;
  Ref<Label> txtMaxWave;
  Ref<Image> imgZone;
  /// The balls, the abilities and the daily modes.
  std::array<Content, 3> contents;
  bool isNewZone = false;
  bool isNewContent = false;
  bool isOpening = false;
  bool canContinue = false;
};

}  // namespace vantor
