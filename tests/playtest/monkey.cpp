/*
 * Performs random antics one after another, each picked by weight from a table and followed by a
 * short pause. One `Random`, made when the run starts, is handed through every helper, so the
 * order and number of draws are part of what a seed reproduces.
 */
#include "playtest/monkey.h"

#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/time.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace vantor {
namespace {

Vec2 Anywhere(Random& random) {
  const float x = random.Range(0.f, kScreenPixels.x);
  return {x, random.Range(0.f, kScreenPixels.y)};
}

// With nothing to reach it falls back to any point, as there is no entry to pick.
Vec2 OnSomeWidget(Random& random) {
  const std::vector<Reach> widgets = ReachableWidgets();
  return widgets.empty() ? Anywhere(random) : WorldToScreen(random.Pick(widgets).point);
}

// The point is chosen once, so the second tap lands on the same spot even if the first has changed
// the screen.
void TapTwice(Driver& driver, Random& random) {
  const Vec2 point = OnSomeWidget(random);
  driver.Tap(point);
  driver.Wait(random.Range(0.f, 0.3f));
  driver.Tap(point);
}

void HoldWidget(Driver& driver, Random& random) {
  const Vec2 point = OnSomeWidget(random);
  driver.Hold(point, random.Range(0.1f, 0.6f));
}

void DragAnywhere(Driver& driver, Random& random) {
  const Vec2 from = Anywhere(random);
  const Vec2 to = Anywhere(random);
  driver.Drag(from, to, random.Range(0.05f, 0.5f));
}

// One entry of the table. The shares must add up to 100, the span that `PickAntic` rolls over.
struct Antic {
  int percent;
  void (*perform)(Driver& driver, Random& random);
};

constexpr Antic kAntics[] = {
    {42, [](Driver& driver, Random& random) { driver.Tap(OnSomeWidget(random)); }},
    {8, [](Driver& driver, Random& random) { driver.Tap(Anywhere(random)); }},
    {6, TapTwice},
    {4, HoldWidget},
    {20, DragAnywhere},
    {6, [](Driver& driver, Random&) { driver.Back(); }},
    {14, [](Driver& driver, Random& random) { driver.Wait(random.Range(0.2f, 2.f)); }},
};

// Takes shares off the roll until it drops below zero. A roll of 45 less 42 leaves 3, and less 8
// gives -5, so the second antic is picked.
const Antic& PickAntic(Random& random) {
  int roll = random.Range(0, 100);
  for (const Antic& antic : kAntics) {
    roll -= antic.percent;
    if (roll < 0) return antic;
  }
  return kAntics[0];
}

}  // namespace

void Monkey(Driver& driver, int actions) {
  driver.Step();
  // The shift binds tighter than the `^`, so the frame is mixed into the upper half of the seed.
  // Two runs in one game thus start from different seeds if their frames differ.
  Random random(driver.options.platform.seed ^ static_cast<std::uint64_t>(Time::Frame()) << 32);
  for (int done = 0; done < actions && !driver.HasErrors(); ++done) {
    PickAntic(random).perform(driver, random);
    driver.Wait(random.Range(0.f, 0.3f));
  }
}

}  // namespace vantor
