#pragma once

namespace vantor {

class Driver;

/// Waits for the home's next prompt, from a tutorial or from the popup that announces what has been
/// unlocked, and answers it. False when there is none to come.
bool FollowTutorialStep(Driver& driver);

/// Answers them all. Afterwards the home is the player's, perhaps under a start-up popup, or the
/// tour has started its battle. A tutorial that leaves nothing to tap is a `PlayFailure`.
void FollowTutorials(Driver& driver);

}  // namespace vantor
