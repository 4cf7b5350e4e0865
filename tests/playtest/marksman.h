#pragma once

namespace vantor {

class Driver;

// Headings are degrees: 0 is up, and positive turns counter-clockwise.

/// The heading whose bounces promise most: hits, weighed by how near each enemy stands to the hero,
/// and items on the way.
float ChooseHeading();

/// Drags a finger that way from the hero, waits for the arrow to settle, and lets go.
void AimAndRelease(Driver& driver, float heading);

}  // namespace vantor
