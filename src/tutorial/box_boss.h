#pragma once

#include <string>

#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Rig;

/// The chest that the first zone's last boss drops. If the first tutorial is still open after the
/// victory, the chest opens and ends both the tutorial and the battle; otherwise it stays shut.
class BoxBoss final : public Behaviour, public IDestroy {
 public:
  static Template MakeTemplate();

  void SetPoolObject() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void BeginOpening();
  void OnClipCompleted(const std::string& clip);
  Routine EndTutorial();

  Ref<Rig> sk;
  Ref<Node> fxLight;
  Ref<Node> fxOpent;
};

}  // namespace vantor
