#pragma once

#include <array>
#include "foundations/kit/kit.h"

namespace vantor {

/// The paw print that stamps itself on the result, toe by toe, and then drums its toes.
class ResultLogo final : public Component {
 public:
  static ResultLogo& Build(kit::Parent parent, kit::Place place);

  /// Hides it now, and gives the tween that stamps it.
  Tween Stamp();
  void Drum();
  void Stop() { Tween::KillOf(*this); }

 private:
  Ref<Image> imgFoot;
  std::array<Ref<Image>, 4> imgToes;
};

}  // namespace vantor
