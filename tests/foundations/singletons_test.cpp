/*
 * Tests the ways to reach a single shared instance, and the tie between a view's model and its
 * control. Some singletons live on a node, placed in the scene or made from a prefab, and others
 * are plain objects made at the first call of Instance(). ModelHolder is tested without a stage,
 * as it needs only its model and control.
 */
#include "foundations/model_view_control.h"
#include "foundations/singletons/asset_singletons.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

struct Manager : SingletonBindAlive<Manager> {
  void OnAwake() override { ++awakenings; }
  int awakenings = 0;
};

struct Client : Component {
  void OnCreate() override { manager = Manager::Instance(); }
  Ref<Manager> manager;
};

using SingletonTest = StageFixture;

TEST_F(SingletonTest, AnEarlierCreationHookFindsItAndASecondCopyGoes) {
  Ref<Client> client;
  Ref<Manager> first, second;
  Build([&](Node& scene) {
    // Stands before both managers in the scene, so its creation hook asks for one before either
    // has had its turn. The early find must not wake the first one twice, and the second copy
    // removes itself.
    client = scene.AddChild("Client").Add<Client>();
    first = scene.AddChild("First").Add<Manager>();
    second = scene.AddChild("Second").Add<Manager>();
  });
  Frames(1);
  EXPECT_EQ(client->manager, first);
  EXPECT_EQ(first->awakenings, 1);
  EXPECT_FALSE(second);

  engine.GetScene().Define(0, {"Next", [](Node&) {}});
  engine.GetScene().Load(0);
  engine.Quit();
  EXPECT_TRUE(Manager::Instance()) << "it outlives the scene, and the quit save still needs it";
}

TEST_F(SingletonTest, AMissingOneIsAnErrorButADestroyedOneIsJustGone) {
  EXPECT_FALSE(Manager::Instance());
  EXPECT_EQ(TakeLog(),
            Lines{"[SingletonMono][Manager] must be added to scene before run! Instance=null"});
  // Once one has existed, asking for it gives null as before, but is no longer treated as a
  // mistake in the scene.
  Stage().AddChild("Manager").Add<Manager>().Dispose();
  Frames(1);
  EXPECT_FALSE(Manager::Instance());
}

struct Made : SingletonResourcesPrefabAlive<Made> {};
struct Fresh : SingletonScriptable<Fresh> {
  int value = 0;
};
struct Stored : SingletonResourcesScriptable<Stored> {
  explicit Stored(const Document&) {}
};

TEST_F(SingletonTest, AssetSingletonsAreMadeOnFirstUse) {
  EXPECT_FALSE(Made::Instance());
  EXPECT_EQ(TakeLog(), Lines{"[SingletonMono][Made] Wrong resources path: Prefabs/Made/Made!"});
  // Puts the prefab at the path that was just missing. The failed try before it must not be
  // remembered.
  ResourceCache::Load({Made::ResourcePath(), [](Node& node) { node.Add<Made>(); }});
  EXPECT_TRUE(Made::Instance());

  Fresh::Instance()->value = 1;
  EXPECT_EQ(Fresh::Instance()->value, 1);
  // Drops the instance, so the next call makes a new one with value 0.
  Fresh::Dispose();
  EXPECT_EQ(Fresh::Instance()->value, 0);
  EXPECT_EQ(Stored::Instance(), nullptr);
}

struct Counter : BaseModel {
  void Setup() override { ++setups; }
  int setups = 0;
};

TEST(ModelHolderTest, AControlKeepsItsModelUntilItIsKilled) {
  ModelHolder<Counter> view;
  view.SetModelAndControl();
  // Repeating the call must keep the model that is there, not set up another.
  view.SetModelAndControl();
  EXPECT_EQ(view.Model().setups, 1);

  // Changes the view's model only; the control still works on the old one until Kill() lets it go
  // and SetControl() makes one for the new model.
  view.SetModel(FactorySytem::Get<Counter>());
  EXPECT_NE(&view.Control().Model(), &view.Model());
  view.Kill();
  view.SetControl();
  EXPECT_EQ(&view.Control().Model(), &view.Model());
  EXPECT_EQ(view.Model().setups, 1);
}

}  // namespace
}  // namespace vantor
