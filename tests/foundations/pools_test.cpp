/*
 * Exercises two ways of reusing copies of a template: the PoolManager behind Spawn(), which hands
 * out its oldest idle copy, and the stacks behind GetPooledInstance(), which hand out the newest.
 * A copy goes back through ReturnToPool() or Recycle(), and either must bring it to the pool that
 * made it. Coin counts its spawn and recycle callbacks, so the tests can tell a reused copy from a
 * new one and one return from two. The last tests cover filling a pool ahead of time and the
 * ResourceCache, which makes copies by name.
 */
#include "foundations/pools/object_pool.h"

#include <deque>
#include <map>

#include "engine/math/random.h"
#include "foundations/pools/pool_register.h"
#include "foundations/pools/resource_cache.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

// Notes where it stood when it was enabled, which is how a test can tell whether the pool placed
// it before or after enabling it.
struct Coin : PooledObject, IPoolable {
  void OnEnable() override { enabledAt = GetNode().Position(); }
  void OnSpawnCallback() override { ++spawns; }
  void OnRecycleCallback() override { ++recycles; }

  Vec2 enabledAt{0, 0};
  int spawns = 0;
  int recycles = 0;
};

class PoolsTest : public StageFixture {
 protected:
  Ref<Coin> Managed() { return Spawn<Coin>(coin, &Stage()); }
  Ref<Coin> Stacked() { return GetPooledInstance<Coin>(coin); }
  PoolManager& Pools() { return *PoolManager::Instance(); }

  const Template coin{"Coin", [](Node& node) { node.Add<Coin>(); }};
};

TEST_F(PoolsTest, EachCopyGoesBackOnceToThePoolThatMadeIt) {
  const auto m1 = Managed(), m2 = Managed(), s1 = Stacked(), s2 = Stacked();
  // Each copy is returned twice, and the second time must do nothing: the two recycle counts add
  // up to 2, not 4.
  for (const auto& copy : {m1, s1, m1, s1}) copy->ReturnToPool();
  for (const auto& copy : {m2, s2}) Recycle(*copy);
  EXPECT_EQ(m1->recycles + s1->recycles, 2);

  // The manager reuses its oldest copy first, and a stack its newest.
  for (const auto& next : {m1, m2}) EXPECT_EQ(Managed(), next);
  for (const auto& next : {s2, s1}) EXPECT_EQ(Stacked(), next);
  // All the idle copies are out again by now, so both pools have to make new ones.
  EXPECT_NE(Managed(), m1);
  EXPECT_NE(Stacked(), s1);
}

TEST_F(PoolsTest, ACopyIsPlacedBeforeItIsEnabledAndAReturnEndsItsLife) {
  const auto copy = Spawn<Coin>(coin, &Stage(), Vec2{1, 2});
  EXPECT_EQ(copy->enabledAt, Vec2(1, 2));
  // This handle is good for the present life only, while the plain Ref still finds the same object
  // after it has been reused.
  const auto thisLife = copy.ThisLife();
  // Falls due at 0.1 s, when the copy is already in its next life. Unless the return cancels it,
  // the wait at the end of the test lets it fire and fail.
  copy->After(0.1f, [] { ADD_FAILURE() << "a call from an earlier life"; });
  Recycle(*copy);
  EXPECT_EQ(Spawn<Coin>(coin, &Stage(), {.position{3, 4}}), copy);
  EXPECT_EQ(copy->enabledAt, Vec2(3, 4));
  EXPECT_FALSE(thisLife);
  Wait(0.2f);
}

TEST_F(PoolsTest, TheFirstPoolableThatACopyHasNowIsTold) {
  const Template pair{"Pair", [](Node& node) {
                        node.Add<Coin>();
                        node.Add<Coin>();
                      }};
  Node& copy = *Spawn(pair, &Stage());
  auto& first = static_cast<Coin&>(*copy.Components()[0]);
  auto& second = static_cast<Coin&>(*copy.Components()[1]);
  first.Remove();
  Recycle(copy);
  EXPECT_EQ(Spawn(pair, &Stage()), &copy);
  // The first Coin saw the first spawn and was removed before the return. The second then stood
  // first, so it got the recycle and the next spawn: one of each.
  EXPECT_EQ(std::pair(first.spawns, first.recycles), std::pair(1, 0));
  EXPECT_EQ(std::pair(second.spawns, second.recycles), std::pair(1, 1));

  // One that had none may gain one while it is out.
  const Template plain{"Plain", [](Node&) {}};
  Node& bare = *Spawn(plain, &Stage());
  Recycle(bare);
  EXPECT_EQ(Spawn(plain, &Stage()), &bare);
  // Added after the pool has handled this copy twice, so the return has to look for a poolable
  // afresh and not rely on what it found earlier.
  const auto& late = bare.Add<Coin>();
  Recycle(bare);
  EXPECT_EQ(late.recycles, 1);
}

TEST_F(PoolsTest, DestroyedCopiesAreForgotten) {
  const auto gone = Managed(), doomed = Managed(), kept = Managed(), stacked = Stacked();
  gone->GetNode().Destroy();
  Frames(1);
  Recycle(*doomed);
  // The copy is already idle at this second call. Unlike a repeated ReturnToPool(), that takes it
  // out of the pool for good, so the next Managed() is another copy.
  Recycle(*doomed);
  stacked->ReturnToPool();
  stacked->GetNode().Destroy();
  EXPECT_NE(Managed(), doomed);
  EXPECT_NE(Stacked(), stacked);

  Pools().DestroyAll();
  // DestroyAll() first recalls the copies that are out, hence one recycle, and they are gone a
  // frame later. The template itself stays known, with no idle copies.
  EXPECT_EQ(kept->recycles, 1);
  Frames(1);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(Pools().HasPooled(coin));
  EXPECT_EQ(Pools().IdleCount(coin), 0);
}

TEST_F(PoolsTest, AManagerThatGrowsByManyCopiesStillReachesEveryLiveOne) {
  // Copies destroyed among many made: a recall must reach each live copy once, and no other.
  std::vector<Ref<Coin>> live;
  for (int round = 0; round < 3; ++round) {
    for (int made = 0; made < 50; ++made) {
      const Ref<Coin> copy = Managed();
      // Each round destroys other places in its batch: 17, 17 and 16 copies, which leaves 100 of
      // the 150 alive.
      if (made % 3 == round) {
        copy->GetNode().Destroy();
      } else {
        live.push_back(copy);
      }
    }
    Frames(1);
  }
  Pools().RecycleAll(coin);
  // A count of 1 rules out both a missed copy and one reached twice; the idle count after it rules
  // out that destroyed ones came back.
  for (const Ref<Coin>& copy : live) EXPECT_EQ(copy->recycles, 1);
  EXPECT_EQ(Pools().IdleCount(coin), static_cast<int>(live.size()));
}

TEST_F(PoolsTest, CopiesAreFoundByTemplateNameWhateverTheTemplatesPlace) {
  // The manager finds a template's copies by where the template lies, and must still go by name
  // when one place holds templates of several names in turn, and several places one name. Against
  // plain lists of idle copies by name, oldest first, over random spawns and returns.
  Random random(7);
  const std::vector<std::string> names{"Red", "Green", "Blue"};
  std::vector<Template> places(4);
  std::map<std::string, std::deque<Ref<Coin>>> idle;
  std::vector<std::pair<Ref<Coin>, std::string>> out;
  for (int step = 0; step < 600; ++step) {
    // With nothing out there is nothing to return, so the step has to spawn. The other branch
    // relies on Range() leaving out its upper bound, or it could pick the end of the list.
    if (out.empty() || random.Chance(55)) {
      Template& place = random.Pick(places);
      // Overwrites the template where it lies, so the same address now carries another name. A
      // lookup by address alone would hand out a copy of the wrong colour.
      place = {random.Pick(names), [](Node& node) { node.Add<Coin>(); }};
      const Ref<Coin> copy = Spawn<Coin>(place, &Stage());
      auto& waiting = idle[place.name];
      // An empty list means that the copy must be new, and there is nothing to compare it with.
      if (!waiting.empty()) {
        ASSERT_EQ(copy, waiting.front()) << place.name << " at step " << step;
        waiting.pop_front();
      }
      out.emplace_back(copy, place.name);
    } else {
      const auto which = out.begin() + random.Range(0, static_cast<int>(out.size()));
      Recycle(*which->first);
      idle[which->second].push_back(which->first);
      out.erase(which);
    }
  }
  for (const std::string& name : names) {
    EXPECT_EQ(Pools().IdleCount({name, {}}), std::ssize(idle[name])) << name;
  }
}

TEST_F(PoolsTest, RegisteringOnlyTopsUp) {
  Stage()
      .AddChild("Register")
      .Add<PoolRegister>(StartupPoolMode::Awake,
                         std::vector<PoolRegister::Entry>{{coin, 3}, {coin, 2}});
  // Asked for 3 and then for 2 of the same template, the pool holds 3 and not 5: an entry fills up
  // to its number and does not add to it.
  EXPECT_EQ(Pools().IdleCount(coin), 3);

  const Template plain{"Plain", [](Node&) {}};
  EXPECT_FALSE(Pools().HasSpawned(*Spawn(plain, nullptr, {.registerPoolIfNeed = false})));
}

TEST_F(PoolsTest, TheCacheMakesCopiesByName) {
  ResourceCache::LoadAll("Items", {coin});
  // The name is taken already, so this empty template must not replace the first; the Instantiate
  // below would otherwise find no Coin on its copy.
  ResourceCache::LoadAll("Items", {{"Coin", [](Node&) {}}});
  EXPECT_EQ(ResourceCache::Instantiate<Coin>("Coin", &Stage())->GetNode().Parent(), &Stage());
  EXPECT_FALSE(ResourceCache::Instantiate<Coin>("Gem", &Stage()));
  EXPECT_EQ(TakeLog(), Lines{"Null key : Gem"});

  const Ref drop = ResourceCache::PoolCache(coin, "Drop", {1, 1}, &Stage()).Get<Coin>();
  // The empty template is enough because "Drop" was cached by the line before. Only this call runs
  // the spawn callback.
  const Ref restored = ResourceCache::PoolCacheSpawned({}, "Drop", {1, 1}, &Stage()).Get<Coin>();
  EXPECT_EQ(drop->spawns, 0);
  EXPECT_EQ(restored->spawns, 1);
  // No pool takes this copy back, so returning it destroys it by the next frame.
  drop->ReturnToPool();
  Frames(1);
  EXPECT_FALSE(drop);
}

}  // namespace
}  // namespace vantor
