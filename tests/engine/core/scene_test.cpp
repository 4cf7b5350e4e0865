#include <array>
#include <random>

#include "engine/core/core_fixture.h"

namespace vantor {
namespace {

using SceneTest = CoreFixture;

/// Notes each of its hooks.
class Witness : public Behaviour {
 public:
  explicit Witness(std::vector<std::string>& diary) : diary(diary) {}

 private:
  void Note(std::string_view hook) {
    diary.push_back(fmt::format("{}.{}", GetNode().Name(), hook));
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& diary;
};

struct Pointer : Cloneable<Pointer> {
  void Remap(const CloneMap& map) override {
    map.Apply(inner);
    map.Apply(outer);
  }
  Ref<Node> inner;
  Ref<Node> outer;
  Signal<> clicked;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  const Template pair{"a", [this](Node& a) {
                        a.Add<Witness>(diary);
                        a.AddChild("b").Add<Witness>(diary);
                        diary.push_back("built");
                      }};
  const Ref<Node> a = pair.Instantiate(&node);
  EXPECT_EQ(Notes(), "built a.create b.create a.enable b.enable");

  Tween::After(owner, 0, Note("tween"));
  Step();
  EXPECT_EQ(Notes(), "a.start b.start a.update b.update tween a.late b.late");

  a->Child(0).SetActive(false);
  a->Child(0).SetActive(true);
  Step();
  EXPECT_EQ(Notes(), "b.disable b.enable a.update b.update a.late b.late");

  a->Destroy();
  EXPECT_TRUE(a);
  EXPECT_EQ(node.ChildCount(), 1);
  Step();
  EXPECT_EQ(Notes(), "a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(a);
  EXPECT_EQ(node.ChildCount(), 0);
}

/// Switches another node on as it is enabled itself.
struct Switcher : Component {
  explicit Switcher(Node& next) : next(next) {}
  void OnEnable() override { next->SetActive(true); }
  Ref<Node> next;
};

TEST_F(SceneTest, HooksThatSwitchOnOtherNodesLeaveTheRestOfTheirOwnChangeAsItWas) {
  // Each is built switched off, and each switcher comes after the witness of its node.
  Node& z = node.AddChild("z");
  z.SetActive(false);
  z.Add<Witness>(diary);
  Node& y = node.AddChild("y");
  y.SetActive(false);
  y.Add<Witness>(diary);
  y.Add<Switcher>(z);
  Node& x = node.AddChild("x");
  x.SetActive(false);
  x.Add<Witness>(diary);
  x.Add<Switcher>(y);
  x.AddChild("w").Add<Witness>(diary);

  x.SetActive(true);
  EXPECT_EQ(Notes(), "x.create w.create x.enable y.create y.enable z.create z.enable w.enable");
  x.SetActive(false);
  x.SetActive(true);
  EXPECT_EQ(Notes(), "x.disable w.disable x.enable w.enable");
}

TEST_F(SceneTest, OneThatComesBackAfterAFrameAwayUpdatesLast) {
  std::vector<Ref<Node>> nodes;
  for (const char* name : {"n0", "n1", "n2", "n3"}) {
    nodes.emplace_back(node.AddChild(name));
    nodes.back()->Add<Witness>(diary);
  }
  const auto updates = [this] {
    Step();
    std::erase_if(diary, [](const std::string& entry) { return !entry.ends_with(".update"); });
    return Notes();
  };
  EXPECT_EQ(updates(), "n0.update n1.update n2.update n3.update");

  nodes[0]->SetActive(false);
  nodes[1]->SetActive(false);
  EXPECT_EQ(updates(), "n2.update n3.update");
  nodes[0]->SetActive(true);
  EXPECT_EQ(updates(), "n2.update n3.update n0.update");

  // Most have left now.
  nodes[2]->SetActive(false);
  nodes[3]->SetActive(false);
  EXPECT_EQ(updates(), "n0.update");
  nodes[3]->SetActive(true);
  nodes[1]->SetActive(true);
  EXPECT_EQ(updates(), "n0.update n3.update n1.update");
}

/// Destroys a node and removes a component in its late hook, after their updates have run.
struct LateWrecker : Component {
  void LateUpdate() override {
    if (!doomed) return;
    doomed->Destroy();
    removed->Remove();
    doomed = nullptr;
  }
  Ref<Node> doomed;
  Ref<Component> removed;
};

TEST_F(SceneTest, OnesFreedAfterTheirUpdateAreOffEveryListBeforeNewOnesCome) {
  std::vector<Ref<Node>> nodes;
  for (const char* name : {"n0", "n1", "n2", "n3"}) {
    nodes.emplace_back(node.AddChild(name));
    nodes.back()->Add<Witness>(diary);
  }
  auto& wrecker = node.AddChild("wrecker").Add<LateWrecker>();
  wrecker.doomed = nodes[1];
  wrecker.removed = nodes[2]->Get<Witness>();
  const auto updates = [this] {
    Step();
    std::erase_if(diary, [](const std::string& entry) { return !entry.ends_with(".update"); });
    return Notes();
  };
  EXPECT_EQ(updates(), "n0.update n1.update n2.update n3.update");
  EXPECT_FALSE(nodes[1]);
  // Newcomers may take the freed ones' memory; each is called once, after those that stayed.
  for (const char* name : {"f0", "f1", "f2"}) node.AddChild(name).Add<Witness>(diary);
  EXPECT_EQ(updates(), "n0.update n3.update f0.update f1.update f2.update");
}

/// In its late hook, after every update, destroys its node and then another; as it is destroyed it
/// removes a component of the other.
struct DyingWrecker : Component {
  void LateUpdate() override {
    if (!victim) return;
    GetNode().Destroy();
    victim->GetNode().Destroy();
  }
  void OnDestroy() override { victim->Remove(); }
  Ref<Component> victim;
};

TEST_F(SceneTest, OneRemovedAsItsDoomedNodeWaitsIsDestroyedAndOffEveryList) {
  auto& wrecker = node.AddChild("wrecker").Add<DyingWrecker>();
  wrecker.victim = node.AddChild("victim").Add<Witness>(diary);
  Step();
  EXPECT_EQ(node.ChildCount(), 0);
  EXPECT_THAT(diary, testing::Contains("victim.destroy"));
  diary.clear();
  // Newcomers may take the freed one's memory; each is called once.
  constexpr int kNewcomers = 8;
  for (int i = 0; i < kNewcomers; ++i) node.AddChild("f").Add<Witness>(diary);
  Step();
  EXPECT_EQ(std::ranges::count(diary, "f.update"), kNewcomers);
}

/// As it is destroyed, takes a child of its node to safety under another parent.
struct Rescuer : Component {
  void OnDestroy() override { rescued->SetParent(haven.Get()); }
  Ref<Node> rescued;
  Ref<Node> haven;
};

TEST_F(SceneTest, AChildMovedOutOfADyingNodeLivesOnUnderItsNewParent) {
  Node& haven = node.AddChild("haven");
  Node& doomed = node.AddChild("doomed");
  auto& rescuer = doomed.Add<Rescuer>();
  rescuer.rescued = doomed.AddChild("child");
  rescuer.haven = haven;
  rescuer.rescued->Add<Witness>(diary);
  const Ref<Node> child = rescuer.rescued;
  Step();
  diary.clear();

  doomed.Destroy();
  EXPECT_EQ(Notes(), "child.disable");
  Step();
  EXPECT_EQ(Notes(), "child.enable");
  ASSERT_TRUE(child);
  EXPECT_EQ(child->Parent(), &haven);
  EXPECT_TRUE(child->IsActive());
  Step();
  EXPECT_EQ(Notes(), "child.update child.late");
  // It goes as any other does, once.
  haven.Destroy();
  Step();
  EXPECT_EQ(Notes(), "child.disable child.destroy");
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, ANewLifeDropsWhatWasMeantForTheLast) {
  Behaviour& inner = node.AddChild("inner").Add<Behaviour>();
  const Ref<Behaviour> always = inner;
  const Ref<Component> once = ThisLife(inner);
  inner.After(0.1f, Note("stale"));
  Tween::MoveX(node, 5, 0.1f);

  node.BeginNewLife();
  inner.After(0.1f, Note("fresh"));
  Step(3);
  EXPECT_TRUE(always);
  EXPECT_FALSE(once);
  EXPECT_EQ(Notes(), "fresh");
  EXPECT_EQ(node.Position().x, 0);
}

TEST_F(SceneTest, AnEmptyReferenceCostsOneCallbackAndNotTheFrame) {
  owner.After(0, [gone = Ref<Node>()] { gone->SetActive(true); });
  owner.After(0, Note("next"));
  Step(2);
  EXPECT_EQ(Notes(), "Unhandled fault: use of an empty vantor::Ref<vantor::Node> next");
}

/// Counts its frame hooks, and may be told to sleep.
struct Sleeper : Component {
  /// Told, as it is destroyed, where the test can still read it.
  explicit Sleeper(bool& destroyed) : destroyed(destroyed) {}
  void Update() override { ++updates; }
  void Animate() override { ++animations; }
  void OnDestroy() override { destroyed = true; }
  void Sleep(double until) { PassOverUntil(until); }
  int updates = 0;
  int animations = 0;
  bool& destroyed;
};

TEST_F(SceneTest, AComponentPassedOverWakesAtItsTimeByTheScaledClockOrWhenItComesBack) {
  bool destroyed = false;
  Sleeper& sleeper = node.Add<Sleeper>(destroyed);
  Step();
  const auto slept = [&](int frames) {
    const int before = sleeper.updates + sleeper.animations;
    Step(frames);
    return sleeper.updates + sleeper.animations == before;
  };
  // Due half way through the second frame from now, it wakes at the second.
  sleeper.Sleep(Time::Now() + 1.5 * kFrameSeconds);
  EXPECT_TRUE(slept(1));
  EXPECT_FALSE(slept(1));
  // A pause holds it; a faster clock brings it sooner.
  sleeper.Sleep(Time::Now() + 3.5 * kFrameSeconds);
  Time::SetScale(0);
  EXPECT_TRUE(slept(10));
  Time::SetScale(2);
  EXPECT_TRUE(slept(1));
  EXPECT_FALSE(slept(1));
  Time::SetScale(1);
  // Switched off and on, or with its node, it looks again at once.
  for (const auto& away : std::vector<std::function<void(bool)>>{
           [&](bool on) { sleeper.SetEnabled(on); }, [&](bool on) { node.SetActive(on); }}) {
    sleeper.Sleep(Time::Now() + 100);
    EXPECT_TRUE(slept(1));
    away(false);
    away(true);
    EXPECT_FALSE(slept(1));
  }
  // A past time wakes it at once, and destroying one asleep is as destroying any.
  sleeper.Sleep(Time::Now() - 1);
  EXPECT_FALSE(slept(1));
  sleeper.Sleep(Time::Now() + 100);
  node.Destroy();
  Step();
  EXPECT_TRUE(destroyed);
}

TEST_F(SceneTest, RandomFrameTimesScalesAndComebacksNeverWakeASleeperLate) {
  // Each clock runs by the frames, as an effect's particles do; a watcher that looks every frame
  // and one that sleeps until the clock is due must see each run out in the same frame.
  struct Clock : Component {
    void OnEnable() override { seconds = 0; }
    void Animate() override { seconds += Time::Delta(); }
    float seconds = 0;
    float end = 0;
  };
  struct Watcher : Component {
    Watcher(Clock& clock, std::vector<std::pair<int, int>>& seen, int id, bool sleeps)
        : clock(clock), seen(seen), id(id), sleeps(sleeps) {}
    void Update() override {
      if (clock.seconds >= clock.end) {
        seen.emplace_back(static_cast<int>(Time::Frame()), id);
        clock.end = clock.seconds + endAfter;
      } else if (sleeps) {
        PassOverUntil(Time::Now() - Time::Delta() + (clock.end - clock.seconds) - 1e-3);
      }
    }
    Clock& clock;
    std::vector<std::pair<int, int>>& seen;
    int id;
    bool sleeps;
    float endAfter = 0.5f;
  };
  std::mt19937 random(5);
  const auto uniform = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  std::vector<std::pair<int, int>> plain;
  std::vector<std::pair<int, int>> sleeping;
  std::vector<std::array<Watcher*, 2>> watchers;
  for (int id = 0; id < 30; ++id) {
    std::array<Watcher*, 2> pair{};
    const float end = uniform(0, 2);
    for (int sleeps = 0; sleeps < 2; ++sleeps) {
      Node& on = engine.GetScene().Create("clock");
      Clock& clock = on.Add<Clock>();
      clock.end = end;
      pair[sleeps] = &on.Add<Watcher>(clock, sleeps ? sleeping : plain, id, sleeps == 1);
    }
    watchers.push_back(pair);
  }
  for (int frame = 0; frame < 2000; ++frame) {
    if (random() % 50 == 0) Time::SetScale(std::array{0.f, 0.5f, 1.f, 3.f}[random() % 4]);
    if (random() % 4 == 0) {
      // The same change to both of a pair: a comeback, or a new length for what comes next.
      const auto& pair = watchers[random() % watchers.size()];
      const bool comeback = random() % 2 == 0;
      const float after = uniform(0, 1);
      for (Watcher* watcher : pair) {
        if (comeback) {
          watcher->GetNode().SetActive(false);
          watcher->GetNode().SetActive(true);
        }
        watcher->endAfter = after;
      }
    }
    engine.Step(uniform(0.001f, 0.05f));
  }
  Time::SetScale(1);
  EXPECT_GT(plain.size(), 500u);
  EXPECT_EQ(sleeping, plain);
}

TEST_F(SceneTest, ASleeperWokenSoonerOrBroughtBackIsCalledInTheVeryNextRun) {
  // The hooks pass over one that they saw asleep without reading it again. Each sleeper here keeps
  // the time it was last told, and must be called in every run in which that time has come, as
  // sleepers are told sooner and later times, come back, leave and sleep in their own calls.
  std::mt19937 random(11);
  const auto below = [&random](int count) { return static_cast<int>(random() % count); };
  struct Sleeper : Component {
    void OnEnable() override { told = 0; }
    void Update() override {
      calledIn = Time::Frame();
      if (sleepsItself != 0) Sleep(Time::Now() + std::exchange(sleepsItself, 0));
    }
    void Sleep(double until) {
      PassOverUntil(until);
      told = until;
    }
    double told = 0;
    double sleepsItself = 0;
    std::int64_t calledIn = -1;
  };
  std::vector<Sleeper*> sleepers;
  // Listed first, it tells the others sooner or later times in the run that calls them.
  struct Waker : Component {
    void Update() override { wake(); }
    std::function<void()> wake;
  };
  Waker& waker = engine.GetScene().Create("waker").Add<Waker>();
  for (int i = 0; i < 60; ++i)
    sleepers.push_back(&engine.GetScene().Create("sleeper").Add<Sleeper>());
  const auto aTime = [&] {
    const double now = Time::Now();
    switch (below(4)) {
      case 0:
        return now - kFrameSeconds;
      case 1:
        return now + kFrameSeconds * below(3);
      case 2:
        return now + kFrameSeconds * (0.5 + below(20));
      default:
        return now + 1e9 * below(2) + 0.25;
    }
  };
  std::vector<bool> due(sleepers.size());
  waker.wake = [&] {
    for (int changes = below(4); changes-- > 0;) sleepers[below(60)]->Sleep(aTime());
    for (std::size_t i = 0; i < sleepers.size(); ++i) {
      due[i] = sleepers[i]->IsLive() && !(sleepers[i]->told > Time::Now());
    }
  };
  int calls = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    for (int changes = below(6); changes-- > 0;) {
      Sleeper& sleeper = *sleepers[below(60)];
      switch (below(5)) {
        case 0:
          // Gone for a run, or back in the same gap: either way it looks again at once.
          sleeper.SetEnabled(!sleeper.IsEnabled());
          break;
        case 1:
          sleeper.SetEnabled(false);
          sleeper.SetEnabled(true);
          break;
        case 2:
          sleeper.sleepsItself = aTime() - Time::Now();
          break;
        default:
          sleeper.Sleep(aTime());
      }
    }
    if (below(40) == 0) Time::SetScale(std::array{0.f, 1.f, 3.f}[below(3)]);
    Step();
    for (std::size_t i = 0; i < sleepers.size(); ++i) {
      ASSERT_EQ(sleepers[i]->calledIn == Time::Frame(), due[i])
          << "sleeper " << i << " frame " << frame;
      calls += due[i];
    }
  }
  Time::SetScale(1);
  EXPECT_GT(calls, 20'000);
}

TEST_F(SceneTest, ReparentingKeepsEitherTheWorldOrTheLocalPlace) {
  node.SetPosition({10, 0});
  node.SetScale(2);
  node.SetRotation(90);
  Node& child = engine.GetScene().Create("child");
  child.SetPosition({1.1f, 0});

  child.SetParent(&node);
  EXPECT_EQ(child.Position(), Vec2(1.1f, 0));
  EXPECT_EQ(child.WorldScale(), Vec2(1, 1));
  child.SetLocalPosition({1, 0});
  EXPECT_NEAR(child.Position().y, 2, 1e-5);
  child.SetParent(nullptr, Keep::Local);
  EXPECT_EQ(child.Position(), Vec2(1, 0));
}

TEST_F(SceneTest, ChildrenFollowTheirParentHoweverOftenAndInWhateverOrderItIsPlaced) {
  Node& child = node.AddChild("child");
  child.SetLocalPosition({1, 0});
  Node& grandchild = child.AddChild("grandchild");
  grandchild.SetLocalPosition({1, 0});
  EXPECT_EQ(grandchild.Position(), Vec2(2, 0));

  // A world position is placed at once, on its own; what is set next must still reach the children.
  node.SetPosition({5, 0});
  node.SetScale(2);
  EXPECT_EQ(grandchild.Position(), Vec2(9, 0));
  node.SetPosition({0, 0});
  EXPECT_EQ(child.Position(), Vec2(2, 0));
  node.SetScale(1);
  node.SetScale(4);
  EXPECT_EQ(grandchild.Position(), Vec2(8, 0));
  child.SetPosition({1, 1});
  node.SetPosition({0, 1});
  EXPECT_EQ(grandchild.Position(), Vec2(5, 2));
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndIndicesWhileOthersComeAndGo) {
  std::vector<Node*> kids;
  for (char name = 'a'; name <= 'h'; ++name) kids.push_back(&node.AddChild(std::string(1, name)));
  const auto names = [this] {
    std::string all;
    for (int i = 0; i < node.ChildCount(); ++i) all += node.Child(i).Name();
    return all;
  };
  // Leaving from the middle, as a pool's objects do, then coming back at the end.
  kids[1]->SetParent(nullptr);
  kids[4]->SetParent(nullptr);
  kids[7]->SetParent(nullptr);
  EXPECT_EQ(kids[6]->SiblingIndex(), 4);
  EXPECT_EQ(names(), "acdfg");
  kids[1]->SetParent(&node);
  kids[2]->SetParent(nullptr);
  EXPECT_EQ(kids[1]->SiblingIndex(), 4);
  kids[1]->MoveToFirst();
  kids[0]->SetSiblingIndex(3);
  EXPECT_EQ(names(), "bdfag");
  EXPECT_EQ(kids[0]->SiblingIndex(), 3);
  EXPECT_EQ(kids[6]->SiblingIndex(), 4);
  EXPECT_EQ(node.Find("g"), kids[6]);
  EXPECT_EQ(node.Children().size(), 5u);

  // Destroyed ones leave at the end of the frame, and a clone copies only those that stay.
  kids[3]->Destroy();
  kids[5]->Destroy();
  Step();
  EXPECT_EQ(names(), "bag");
  const Node& copy = node.Clone(nullptr);
  ASSERT_EQ(copy.ChildCount(), 3);
  EXPECT_EQ(copy.Child(2).Name(), "g");
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
  node.SetSize({200, 100});
  Node& frame = node.AddChild("frame");
  frame.Stretch(10);
  Node& corner = frame.AddChild("corner");
  corner.SetAnchor({1, 1});
  corner.SetPivot({1, 1});
  corner.SetSize({20, 20});
  EXPECT_EQ(corner.WorldRect().min, Vec2(70, 20));

  node.SetSize({400, 100});
  EXPECT_EQ(frame.Size(), Vec2(380, 80));
  EXPECT_EQ(corner.WorldRect().min, Vec2(170, 20));
}

TEST_F(SceneTest, SeededPivotAnchorAndParentChangesPlaceNodesWhereTheirParentsRectanglesSay) {
  // Where each node stands, worked out afresh from its parent's rectangle at every step.
  const auto plainly = [](const Node& each, auto& self) -> Affine {
    const Node* parent = each.Parent();
    Vec2 anchor{};
    if (parent && !(each.AnchorMin() == each.AnchorMax() && each.AnchorMin() == parent->Pivot())) {
      anchor = parent->LocalRect().At(each.AnchorMin() +
                                      (each.AnchorMax() - each.AnchorMin()) * each.Pivot());
    }
    const Affine local =
        Affine::Of(anchor + each.AnchoredPosition(), each.LocalRotation(), each.Scale());
    return parent ? self(*parent, self) * local : local;
  };
  std::mt19937 random(17);
  const auto pick = [&random](const auto& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random)];
  };
  // Fractions that often meet, so that anchors often fall on a pivot and leave it again.
  const std::array<Vec2, 5> fractions{Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 1}, Vec2{0, 1},
                                      Vec2{0.25f, 0.5f}};
  std::vector<Node*> nodes{&node};
  node.SetSize({4, 2});
  for (int i = 0; i < 6; ++i) {
    Node& child = pick(nodes)->AddChild("part");
    child.SetSize({1 + static_cast<float>(i), 2});
    child.SetLocalPosition({0.5f * static_cast<float>(i), -1});
    child.SetLocalRotation(15.f * static_cast<float>(i));
    nodes.push_back(&child);
  }
  for (int step = 0; step < 300; ++step) {
    Node& chosen = *pick(nodes);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
        chosen.SetPivot(pick(fractions));
        break;
      case 1: {
        const Vec2 low = pick(fractions);
        chosen.SetAnchors(low,
                          std::uniform_int_distribution<int>(0, 1)(random) ? low : pick(fractions));
        break;
      }
      case 2:
        if (Node* home = pick(nodes); &chosen != &node && !home->IsWithin(chosen)) {
          chosen.SetParent(home, Keep::Local);
        }
        break;
      default:
        if (&chosen != &node && nodes.size() < 16) nodes.push_back(&chosen.Clone(pick(nodes)));
        break;
    }
    for (const Node* each : nodes) {
      const Affine expected = plainly(*each, plainly);
      ASSERT_EQ(each->ToWorld().origin, expected.origin) << "step " << step;
      ASSERT_EQ(each->ToWorld().x, expected.x) << "step " << step;
    }
  }
}

TEST_F(SceneTest, ACloneRemapsInnerReferencesAndLeavesListenersBehind) {
  Node& original = node.AddChild("original");
  auto& pointer = original.Add<Pointer>();
  pointer.inner = original.AddChild("inner");
  pointer.outer = node;
  pointer.clicked.Connect(owner, Note("clicked"));
  original.Add<Behaviour>();

  Node& clone = original.Clone(&node);
  const Pointer& twin = *clone.Get<Pointer>();
  EXPECT_EQ(twin.inner.Get(), &clone.Child(0));
  EXPECT_EQ(twin.outer.Get(), &node);
  EXPECT_FALSE(twin.clicked.HasListeners());
  EXPECT_EQ(clone.Get<Behaviour>(), nullptr);
}

TEST_F(SceneTest, ASignalSkipsListenersRemovedWhileItIsEmitting) {
  Signal<> signal;
  signal.Connect(node, [&] {
    signal.Disconnect(owner);
    signal.Connect(node, Note("added"));
  });
  signal.Connect(owner, Note("removed"));
  signal.Emit();
  EXPECT_EQ(Notes(), "");
  signal.Emit();
  EXPECT_EQ(Notes(), "added");
}

TEST_F(SceneTest, LoadingASceneSparesOnlyWhatIsKept) {
  Scene& scene = engine.GetScene();
  const Ref<Node> kept = node;
  const Ref<Node> dropped = scene.Create("old").Add<Witness>(diary).GetNode();
  node.KeepAcrossScenes();
  scene.Define(1, {"new", [this](Node& stage) { stage.Add<Witness>(diary); }});
  Step();
  diary.clear();

  scene.LoadLater(1);
  Step();
  EXPECT_EQ(Notes(), "old.update old.late old.disable old.destroy new.create new.enable");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_FALSE(scene.IsLoading());
}

// The engine's end takes the scene down as a load does: every enabled component, the stage's own
// and the root's among them, is disabled before it is destroyed.
TEST(SceneEndTest, TheStageAndTheKeptPartLoseTheirOwnComponentsWithTheirHooks) {
  std::vector<std::string> diary;
  {
    Engine engine{Platform{}};
    Scene& scene = engine.GetScene();
    scene.Define(1, {"level", [&diary](Node& stage) {
                       stage.Add<Witness>(diary);
                       stage.AddChild("inner").Add<Witness>(diary);
                     }});
    scene.Load(1);
    Node& kept = scene.Create("kept");
    kept.Add<Witness>(diary);
    kept.KeepAcrossScenes();
    scene.Root().Add<Witness>(diary);
    constexpr float kFrameSeconds = 0.05f;
    engine.Step(kFrameSeconds);
    diary.clear();
  }
  EXPECT_EQ(fmt::format("{}", fmt::join(diary, " ")),
            "inner.disable inner.destroy level.disable level.destroy kept.disable kept.destroy "
            "Root.disable Root.destroy");
}

}  // namespace
}  // namespace vantor
