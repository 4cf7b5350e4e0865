/*
 * Spawns items through the hub, collects them by hand or by playing turns, and checks what they
 * pay and when they leave. Claimed items fly before they count, so HasItem stays true for a while
 * after CollectItem, and totals are read once it turns false. Tests that call the hub directly set
 * the wave or the mode first, because spawning depends on it.
 */
#include "battle/run/game_view.h"
#include "battle/turns/wave_view.h"
#include "board/board_fixture.h"
#include "data/tables/zone_data.h"

namespace vantor {
namespace {

class Items : public BoardFixture {
 protected:
  static ItemHub& Hub() { return *Level().itemHub; }
  void Collect() {
    Hub().CollectItem();
    // The second call comes while the first claim is in flight. If it claimed the items again, the
    // totals checked by the callers would be too high.
    Hub().CollectItem();
    ASSERT_TRUE(WaitFor([] { return !Hub().HasItem(); }));
  }
};

TEST_F(Items, AFourthWaveBringsABallAndAFifthABox) {
  SetWave(4);
  Hub().SpawnItemOnNewWave();
  ASSERT_TRUE(Hub().GetItemBall());
  EXPECT_FALSE(Hub().GetItemBox());
  SetWave(5);
  Hub().SpawnItemOnNewWave();
  ASSERT_TRUE(Hub().GetItemBox());
  Wait(1);

  // Each is passed on the way up and on the way down, and counts once.
  for (const Item* item : {Hub().GetItemBall(), Hub().GetItemBox()}) {
    Throw(BallType::B_0, {item->GetNode().Position().x, kHeroStart.y}, 0);
  }
  ASSERT_TRUE(UntilBallsHome());
  Collect();
  // The starting ball and one from the item. The ball thrown at the item passes it twice, so
  // counting passes would give 3.
  EXPECT_EQ(Launcher().GetBall(), 2);
  EXPECT_EQ(Level().playerView->ItemPowerup(), 1);
  EXPECT_EQ(Hub().GetNode().ChildCount(), 0);
}

TEST_F(Items, AnUntouchedItemLeavesPastTheLastRow) {
  Hub().SpawnItemBall(&Cell(6, 0));
  // The reference becomes empty when the item is destroyed, which lets the last check tell removal
  // from a mere move off the cell.
  const Ref<Item> item = Cell(6, 0).item;
  ASSERT_TRUE(item);
  ASSERT_TRUE(PlayTurn(0));
  EXPECT_EQ(Cell(7, 0).item, item);
  ASSERT_TRUE(PlayTurn(Level().playerView->Position().x > 0 ? 1 : -1));
  EXPECT_FALSE(item);
}

TEST_F(Items, AGoldMinerKillDropsTenCoinsOfDoubleWorth) {
  Manager().mode = GameMode::GoldMiner;
  Put(3, 3, 1).TakeDamage(DamageBall(1));
  Wait(0.1f);
  Collect();
  // Ten coins at twice their worth make 20 units of the zone's coin value.
  EXPECT_EQ(Level().gameView->Control().Coin(),
            20 * DataConstants::ZoneData().CurrentZone().UnitItems.Coin);
}

TEST_F(Items, AClaimWhoseFlightsAreHeldUpLandsThemAndTheTurnGoesOn) {
  Put(1, 0);
  GameControl& run = Level().gameView->Control();
  const int coins = run.Coin();
  Hub().SpawnItemCoin(Cell(3, 3).Position());
  Hub().SpawnItemHP(Put(2, 5));
  Shoot(0);
  UntilStatus(WaveStatus::ClaimItem);
  ASSERT_TRUE(WaitFor([] { return Hub().HasItem(); }));
  // Their flights die in mid-air: nothing in them will ever land them now.
  for (const Ref<Node>& flying : Hub().TfCollected().Children()) Tween::KillOf(*flying);
  Allow("2 claimed items were still flying");
  // Three seconds are not enough for the claim to be released, so the items are still held here;
  // the wait for the next turn below has to outlast that.
  EXPECT_FALSE(WaitFor([] { return !Hub().HasItem(); }, 3));

  ASSERT_TRUE(ReachTurn());
  EXPECT_FALSE(Hub().HasItem());
  // The coin is paid although its flight never finished.
  EXPECT_GT(run.Coin(), coins);
}

TEST_F(Items, ResettingTheHubLeavesNothingForTheNextBattle) {
  // A child that the hub did not make itself; Pooling must remove it as well.
  Hub().GetNode().AddChild("Stranger");
  Hub().SpawnItemBallPiece({0, 0});
  Hub().SpawnItemMagicStone({0, 0});
  Hub().CollectItem();
  Hub().SpawnItemSpin(true);
  EXPECT_EQ(Hub().ItemCollecteds().size(), 6u);
  EXPECT_EQ(Hub().ItemMagicStone().Quantity, 1);

  Hub().Pooling();
  EXPECT_EQ(Hub().GetNode().ChildCount(), 0);
  // The list goes back to five entries, not to none: the sixth lasted for this battle alone.
  EXPECT_EQ(Hub().ItemCollecteds().size(), 5u);
  EXPECT_EQ(Hub().ItemMagicStone().Quantity, 0);
  // A claim was in flight when the hub was reset. The extra second shows that its landing does not
  // bring an item back.
  EXPECT_FALSE(WaitFor([] { return Hub().HasItem(); }, 1));
}

}  // namespace
}  // namespace vantor
