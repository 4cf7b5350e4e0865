#pragma once

namespace vantor {

class Driver;

/// Plays like someone who cannot read: random taps, holds, drags, backs and waits. The choices
/// follow from the seed and the frame, and draw on none of the game's own random streams. It stops
/// at the first error in the log, so that the screen is left as it was then.
void Monkey(Driver& driver, int actions);

}  // namespace vantor
