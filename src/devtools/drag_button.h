#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Canvas;
class Image;

/// The floating button that opens the developer panel from anywhere. Dropped on the bottom edge it
/// goes away, until the app next loses focus. Only developers ever see it.
class DragButton final : public Behaviour {
 public:
  static void Build(Node& hub, int order);

  void Start() override;

 private:
  /// Shows it at its starting place.
  void Active();
  void Hide();
  void MoveTo(Vec2 position);
  bool IsInHideZone() const;

  Ref<Canvas> cv;
  Ref<Image> img;
};

}  // namespace vantor
