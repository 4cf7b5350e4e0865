/*
 * Runs the boss chest as a pooled object whose clips are its steps. Enabling it starts a jump and
 * the idle loop; the tutorial event switches to the pre-open clip, whose end starts the open clip,
 * whose end runs EndTutorial. That marks the tutorial, wins the battle and recycles the chest.
 */
#include "tutorial/box_boss.h"

#include "battle/level_manager.h"
#include "board/geometry.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/hero/player_control.h"
#include "powerups/hero/player_view.h"
#include "tutorial/tutorial_progress.h"

namespace vantor {
namespace {

constexpr char kAnimIdle[] = "Idle";
constexpr char kAnimPreOpen[] = "Pre_open";
constexpr char kAnimOpen[] = "Open";

constexpr float kJumpHeight = 5;
constexpr float kJumpSeconds = 1;
constexpr float kAdmireSeconds = 1.5f;

// The node is off before the particles are added, so the effect waits to be switched on.
Node& AddEffect(Node& box, std::string_view effect, int order) {
  Node& node = box.AddChild("Effect");
  node.SetActive(false);
  node.Add<Particles>(effect, order);
  return node;
}

}  // namespace

Template BoxBoss::MakeTemplate() {
  return {"BoxBoss", [](Node& node) {
            auto& box = node.Add<BoxBoss>();
            box.fxLight = AddEffect(node, "ui/halo", BoardOrder::kItems - 1);
            box.sk = node.Add<Rig>("chests/boss-box", BoardOrder::kItems);
            box.sk->completed.Connect(box, &BoxBoss::OnClipCompleted);
            box.fxOpent = AddEffect(node, "ui/reward_burst", BoardOrder::kItems + 1);
          }};
}

void BoxBoss::OnEnable() {
  // Paired with the removal in OnDisable: a chest in the pool hears nothing, and one that is
  // reused does not listen twice.
  Bus().AddListener(EventKey::EventTutorialIngameCompleted, *this, &BoxBoss::BeginOpening);
  sk->Play(kAnimIdle, /*loop=*/true);
  Tween::Jump(GetNode(), {0, 0}, kJumpHeight, kJumpSeconds);
}

void BoxBoss::OnDisable() {
  Bus().RemoveListeners(*this);
  fxLight->SetActive(false);
  fxOpent->SetActive(false);
}

void BoxBoss::SetPoolObject() { Recycle(*this); }

void BoxBoss::BeginOpening() {
  fxLight->SetActive(true);
  // Though it loops, the first completion reported moves on to the open clip.
  sk->Play(kAnimPreOpen, /*loop=*/true);
}

void BoxBoss::OnClipCompleted(const std::string& clip) {
  if (clip == kAnimPreOpen) sk->Play(kAnimOpen);
  // The idle clip matches neither name, so its completions change nothing.
  if (clip == kAnimOpen) Run(EndTutorial());
}

Routine BoxBoss::EndTutorial() {
  fxOpent->SetActive(true);
  co_await RealSeconds(kAdmireSeconds);
  // Comes before the win, so that whatever the win sets off finds the tutorial completed.
  MarkCompleted(kFirstBattleTutorial);
  Level().playerView->Control().SetWin();
  // Comes last, since it gives up the very object this routine belongs to.
  SetPoolObject();
}

}  // namespace vantor
