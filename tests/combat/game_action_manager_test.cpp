/*
 * Checks the reward flights of GameActionManager: coin or diamond pieces taken from a pool and
 * flown from start to end, each paying its share when it lands. The fixture listens for the
 * counter refreshes and records the player's balance and the store's write count at each one, so a
 * test can go through the payments after the flight. A test registers the pools, starts a flight,
 * then steps the engine until the pieces have landed. Shares whose piece the pool cannot supply
 * are paid at the start, and flights given a callback pay nothing.
 */
#include "combat/game_action_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/pool_extension.h"
#include "combat/pool_scene.h"
#include "foundation/action_event_dispatcher.h"
#include "foundation/player_data.h"

namespace {

using PoolId = PoolEnums::PoolId;

// value × 1000^unit as one number, to compare amounts written in different units.
double Amount(double value, int unit) { return value * std::pow(1000.0, unit); }

// What the player had each time a landing refreshed the coin or diamond counter.
struct Landing {
  double coins;
  int diamonds;
  int writes;  // store writes so far (a save follows the refresh)
};

class GameActionManagerTest : public testing::Test, public PoolScene {
 protected:
  // PlayerData is static and outlives a test, so the balances and last saved amounts are cleared
  // here. The dispatcher is in place and listened to before GameActionManager is added.
  GameActionManagerTest() {
    PlayerData::Coins = 0.0;
    PlayerData::CoinUnit = 0;
    PlayerData::LastCoinSaved_ = 0.0;
    PlayerData::LastCoinUnitSaved_ = 0;
    PlayerData::Diamonds = 0;
    engine::GameObject& hub = engine::CreateObject(engine, "hub");
    ActionEventDispatcher& bus = hub.AddComponent<ActionEventDispatcher>();
    // Both events share one handler and one list, so a test that flies coins and diamonds together
    // gets their landings mixed.
    for (const auto id : {ActionEnums::ActionID::RefreshUICoins, ActionEnums::ActionID::RefreshUIDiamonds}) {
      bus.RegisterEvent(id, this, [this](const engine::Payload&) {
        landings.push_back({Amount(PlayerData::Coins, PlayerData::CoinUnit), PlayerData::Diamonds, store->WriteCount()});
      });
    }
    effects = &hub.AddComponent<GameActionManager>();
  }

  // Pools of coin and diamond pieces and of the sparkles they leave, `pieces` of each kind.
  void AddFlightPools(int pieces, bool expand = false) {
    // Without expand, a coin or diamond pool has no more than `pieces` to give, which lets a test
    // starve a flight. Sparkles start at none and grow on demand, so they do not limit one.
    AddRegister("flights", {{PoolId::FxItem_Coins, Template("coin"), pieces, expand},
                            {PoolId::FxItem_Diamond, Template("diamond"), pieces, expand},
                            {PoolId::FxExplode_Firework, Template("sparkle"), 0, true}});
  }

  void Play(float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) engine::Step(engine, 0.05f);
  }

  GameActionManager* effects = nullptr;
  std::vector<Landing> landings;
  const engine::Vec2 start{-3.0f, -5.0f};
  const engine::Vec2 end{2.0f, 6.0f};
};

TEST_F(GameActionManagerTest, ACoinFlightPaysPieceByPieceAndSavesWithTheLast) {
  struct Case {
    double coins;
    int unit;
    int pieces;
    double pieceAmount;  // at unit 0
  };
  // Pieces are the whole coins in the amount, at most 6: 5.9 gives 5 pieces of 1.18, while 7 gives
  // 6 of about 1.167. The full amount is split, so the fraction is not lost; below one coin there
  // is no piece and nothing is paid.
  const Case cases[] = {
      {3.0, 0, 3, 1.0},
      {7.0, 0, 6, 7.0 / 6.0},
      {5.9, 0, 5, 5.9 / 5.0},
      {2.5, 2, 6, 2500000.0 / 6.0},  // each share rewritten from unit 2 to about 416,666.67 at unit 0
      {0.5, 0, 0, 0.0},
      {0.0, 3, 0, 0.0},
  };
  AddFlightPools(6);
  for (const Case& c : cases) {
    PlayerData::Coins = 0.0;
    PlayerData::CoinUnit = 0;
    landings.clear();
    const int writesBefore = store->WriteCount();

    effects->InstanceFxCoins(start, end, c.coins, c.unit);
    EXPECT_EQ(PlayerData::Coins, 0.0) << c.coins << " nothing is paid before a piece lands";
    Play(2.0f);

    ASSERT_EQ(static_cast<int>(landings.size()), c.pieces) << c.coins;
    for (int i = 0; i < c.pieces; ++i) {
      EXPECT_NEAR(landings[i].coins, c.pieceAmount * (i + 1), 1e-6 * c.pieceAmount * (i + 1)) << c.coins << " piece " << i;
      // The refresh comes before the save, so even the last landing still sees the old write
      // count; the save shows up only in the check after the loop.
      EXPECT_EQ(landings[i].writes, writesBefore) << c.coins << " piece " << i << ": nothing saved before the last lands";
    }
    EXPECT_EQ(store->WriteCount() > writesBefore, c.pieces > 0) << c.coins << ": the last piece saves";
    const double paid = Amount(PlayerData::Coins, PlayerData::CoinUnit);
    EXPECT_NEAR(paid, c.pieces == 0 ? 0.0 : Amount(c.coins, c.unit), 1e-9 * Amount(c.coins, c.unit)) << c.coins;
    EXPECT_EQ(manager.IdleCount(PoolId::FxItem_Coins), 6) << c.coins << " every piece went back";
  }
}

TEST_F(GameActionManagerTest, CoinPiecesGrowInAroundTheStartAndLandAtTheEnd) {
  AddFlightPools(6);
  effects->InstanceFxCoins(start, end, 6.0, 0);
  std::vector<engine::GameObject*> pieces;
  for (const auto& object : engine::ObjectsOf(engine)) {
    if (object->name() == "coin" && object->activeSelf()) pieces.push_back(object.get());
  }
  ASSERT_EQ(pieces.size(), 6u);
  for (const engine::GameObject* piece : pieces) {
    // No step has run yet, so this is the launch state: scale zero and within 2 units of the start
    // on each axis.
    EXPECT_EQ(piece->transform().localScale(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_LE(std::fabs(piece->transform().position().x - start.x), 2.0f);
    EXPECT_LE(std::fabs(piece->transform().position().y - start.y), 2.0f);
  }
  Play(2.0f);
  int sparklesAtEnd = 0;
  for (const auto& object : engine::ObjectsOf(engine)) {
    if (object->name() == "sparkle" && object->transform().position() == end) ++sparklesAtEnd;
  }
  EXPECT_EQ(sparklesAtEnd, 6) << "each piece sparkles where it lands";
}

TEST_F(GameActionManagerTest, ADiamondFlightPaysTenPiecesAtMostAndTheRestAtOnce) {
  struct Case {
    int diamonds;
    int pieces;
    int worth;
    int atOnce;
  };
  AddFlightPools(10);
  // A piece is worth diamonds / 10 in whole numbers, at least 1, and the remainder is paid at
  // once: 25 gives 10 pieces of 2 and 5 up front. Below 10 each diamond flies alone, and zero or
  // less starts nothing.
  for (const Case c : {Case{25, 10, 2, 5}, Case{10, 10, 1, 0}, Case{3, 3, 1, 0}, Case{0, 0, 0, 0}, Case{-4, 0, 0, 0}}) {
    PlayerData::Diamonds = 0;
    landings.clear();
    const int writesBefore = store->WriteCount();

    effects->InstanceFxDiamonds(start, end, c.diamonds);
    EXPECT_EQ(PlayerData::Diamonds, c.atOnce) << c.diamonds;
    Play(3.0f);

    ASSERT_EQ(static_cast<int>(landings.size()), c.pieces) << c.diamonds;
    for (int i = 0; i < c.pieces; ++i) {
      // For 25 the counter reads 7 at the first landing and 25 at the tenth; the 5 paid up front
      // has no refresh of its own.
      EXPECT_EQ(landings[i].diamonds, c.atOnce + c.worth * (i + 1)) << c.diamonds << " piece " << i;
      EXPECT_EQ(landings[i].writes, writesBefore) << c.diamonds << " piece " << i;
    }
    EXPECT_EQ(store->WriteCount() > writesBefore, c.pieces > 0) << c.diamonds << ": the last piece saves";
    EXPECT_EQ(PlayerData::Diamonds, c.pieces == 0 ? 0 : c.diamonds);
    if (c.pieces > 0) {
      EXPECT_EQ(store->GetInt("PlayerDiamonds"), c.diamonds);
    }
  }
}

TEST_F(GameActionManagerTest, PiecesThePoolCannotGiveArePaidAtOnce) {
  struct Case {
    int poolSize;
    double coinsPaidAtOnce;
    int diamondsPaidAtOnce;
    int landingsPerFlight;
  };
  // 3 coins make 3 pieces of 1 and 30 diamonds make 10 of 3. A pool of 2 flies two of each,
  // leaving 1 coin and 8 * 3 = 24 diamonds to pay at once; an empty pool leaves everything.
  for (const Case c : {Case{2, 1.0, 24, 2}, Case{0, 3.0, 30, 0}}) {
    AddFlightPools(c.poolSize);
    PlayerData::Coins = 0.0;
    PlayerData::Diamonds = 0;
    landings.clear();

    effects->InstanceFxCoins(start, end, 3.0, 0);
    effects->InstanceFxDiamonds(start, end, 30);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, c.coinsPaidAtOnce) << c.poolSize;
    EXPECT_EQ(PlayerData::Diamonds, c.diamondsPaidAtOnce) << c.poolSize;
    Play(3.0f);
    EXPECT_DOUBLE_EQ(PlayerData::Coins, 3.0) << c.poolSize;
    EXPECT_EQ(PlayerData::Diamonds, 30) << c.poolSize;
    EXPECT_EQ(store->GetInt("PlayerDiamonds"), 30) << c.poolSize << ": saved even when no piece could fly";
    // With no piece at all, each flight still refreshes its counter once.
    EXPECT_EQ(static_cast<int>(landings.size()), c.landingsPerFlight == 0 ? 2 : 2 * c.landingsPerFlight);
    // The next case registers the same two keys with another size, so these pools go first.
    PoolExtension::RemovePoolKeyExtension(PoolId::FxItem_Coins, true);
    PoolExtension::RemovePoolKeyExtension(PoolId::FxItem_Diamond, true);
  }
}

TEST_F(GameActionManagerTest, TheCallbackFlightsCallOnceWhenTheLastPieceLandsAndNeverPay) {
  struct Case {
    bool diamonds;
    int quantity;
    int pieces;
  };
  AddFlightPools(10);
  for (const Case c : {Case{false, 3, 3}, Case{false, 9, 6}, Case{true, 12, 10}, Case{true, 1, 1}}) {
    int calls = 0;
    int activePiecesAtCall = -1;
    const auto onCompleted = [&] {
      ++calls;
      activePiecesAtCall = 0;
      for (const auto& object : engine::ObjectsOf(engine)) {
        if ((object->name() == "coin" || object->name() == "diamond") && object->activeSelf()) ++activePiecesAtCall;
      }
    };
    const int writesBefore = store->WriteCount();
    if (c.diamonds) {
      effects->InstanceFxDiamonds(start, end, c.quantity, onCompleted);
    } else {
      effects->InstanceFxCoins(start, end, c.quantity, onCompleted);
    }
    const PoolId pool = c.diamonds ? PoolId::FxItem_Diamond : PoolId::FxItem_Coins;
    // All pieces leave the pool within the call, before any step, capped at 6 coins or 10
    // diamonds.
    EXPECT_EQ(manager.IdleCount(pool), 10 - c.pieces) << c.quantity;
    Play(3.0f);
    EXPECT_EQ(calls, 1) << c.quantity;
    EXPECT_EQ(activePiecesAtCall, 0) << c.quantity << ": called when the last piece is home";
    EXPECT_EQ(PlayerData::Coins, 0.0);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(store->WriteCount(), writesBefore);
  }
}

TEST_F(GameActionManagerTest, ACallbackFlightOfNothingCallsNothingAndOneWithoutPiecesCallsAtOnce) {
  AddFlightPools(0);
  int calls = 0;
  // Zero and negative quantities are no flight at all, so the callback stays silent; the positive
  // ones below find the pools empty and call back before returning.
  effects->InstanceFxCoins(start, end, 0, [&calls] { ++calls; });
  effects->InstanceFxDiamonds(start, end, -2, [&calls] { ++calls; });
  EXPECT_EQ(calls, 0);
  effects->InstanceFxCoins(start, end, 4, [&calls] { ++calls; });
  effects->InstanceFxDiamonds(start, end, 4, [&calls] { ++calls; });
  EXPECT_EQ(calls, 2) << "nobody is left waiting for pieces that never fly";
  effects->InstanceFxCoins(start, end, 4, nullptr);
}

}  // namespace
