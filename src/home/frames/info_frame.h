#pragma once

#include "engine/scene/component.h"
#include "foundations/events/event_key.h"

namespace vantor {

class Canvas;
class Label;

/// A note that points down at an icon for as long as that is held. Icons and frames meet only on
/// the bus, and any release hides every frame.
class InfoFrame : public Component {
 public:
  /// Makes the four frames, above every screen that has icons to hold.
  static void BuildAll(Node& screens);

  void OnCreate() override;

 protected:
  /// Adds the note to its node, which is a sheet.
  void BuildNote(Vec2 size);
  /// Points at a place in the world, from `shift` canvas units to the right of it.
  void ShowAt(Vec2 position, float shift = 0);
  Node& Note() const { return *rect; }

 private:
  Ref<Canvas> canvas;
  Ref<Node> rect;
  Ref<Node> rectDir;
};

/// A frame with a title and a description.
class TextInfoFrame : public InfoFrame {
 public:
  void Build(float width, float sideShift);

 protected:
  void Show(std::string_view title, std::string_view description, Vec2 position,
            InfoDirection direction);

 private:
  Ref<Label> txtTitle;
  Ref<Label> txtDes;
  /// How far it stands aside for an icon at the left or the right.
  float shiftUnits = 0;
};

}  // namespace vantor
