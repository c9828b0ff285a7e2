/*
 * Checks that bonuses are drawn in proportion to their weights, which row supplies a quantity or
 * icon, and that loading names a bad field. Shares are measured over many draws from a fixed seed,
 * so chance is tested with a tolerance yet every run repeats the same draws. Small tables come
 * from a helper that numbers the quantities by row, while one test loads the shipped file.
 */
#include "boosts/bonus/bonus_data.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/data_files.h"
#include "engine/random.h"
#include "foundation/data_error.h"
#include "foundation/load_table.h"
#include "support/data_folder.h"

namespace {

using BonusId = BonusEnums::BonusId;

// Quantities count up from 10 in row order, so a quantity tells which row it came from: the third
// row has 12.
BonusData Table(std::vector<std::pair<BonusId, int>> weights) {
  std::vector<BonusData::BonusProperty> rows;
  int quantity = 10;
  for (const auto& [id, weight] : weights) rows.push_back({.BonusId = id, .quantity = quantity++, .Icon = "x", .Percents = weight});
  return BonusData(std::move(rows));
}

// Each row's share of many seeded draws.
std::map<BonusId, double> Shares(const BonusData& table, int draws) {
  engine::SeededRandom random(7);
  std::map<BonusId, double> shares;
  // Each draw adds 1/draws to its bonus, so the shares sum to about 1. A bonus that is never drawn
  // gets no entry at all, which callers must allow for.
  for (int draw = 0; draw < draws; ++draw) shares[table.GetRandomBonus(random)] += 1.0 / draws;
  return shares;
}

struct DrawCase {
  const char* name;
  std::vector<std::pair<BonusId, int>> weights;
  std::map<BonusId, double> expected;
};

class BonusDraw : public testing::TestWithParam<DrawCase> {};

TEST_P(BonusDraw, EachRowWinsItsShareOfTheWeights) {
  const DrawCase& c = GetParam();
  // With 40000 draws the standard deviation of a share of 0.5 is sqrt(0.25 / 40000) = 0.0025, so
  // the tolerance of 0.01 is four times that. Fewer draws would need a wider tolerance.
  const std::map<BonusId, double> shares = Shares(Table(c.weights), 40000);
  for (const auto& [id, share] : c.expected) {
    // A missing entry counts as a share of 0, because at() throws for an absent key.
    EXPECT_NEAR(shares.count(id) != 0 ? shares.at(id) : 0.0, share, 0.01) << static_cast<int>(id);
  }
  // This direction catches a row of weight 0 that wins: FreeDiamonds is not among the expected
  // shares of that case, so a single draw of it fails.
  for (const auto& [id, share] : shares) EXPECT_TRUE(c.expected.count(id) != 0) << "drawn but not expected";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BonusDraw,
    testing::Values(
        DrawCase{"Shipped", {{BonusId::FreeCash, 50}, {BonusId::X5Cash, 35}, {BonusId::FreeDiamonds, 15}},
                 {{BonusId::FreeCash, 0.50}, {BonusId::X5Cash, 0.35}, {BonusId::FreeDiamonds, 0.15}}},
        DrawCase{"ZeroWeightNeverWins", {{BonusId::FreeDiamonds, 0}, {BonusId::FreeCash, 100}}, {{BonusId::FreeCash, 1.0}}},
        DrawCase{"AllZeroIsUniform", {{BonusId::FreeDiamonds, 0}, {BonusId::FreeCash, 0}},
                 {{BonusId::FreeDiamonds, 0.5}, {BonusId::FreeCash, 0.5}}}),
    [](const testing::TestParamInfo<DrawCase>& each) { return std::string(each.param.name); });

TEST(BonusData, QuantityAndIconComeFromTheFirstRowOfTheId) {
  // The two FreeCash rows hold 10 and 11, so 10 shows that the first one answers. X5Cash is the
  // third row, hence 12.
  const BonusData table = Table({{BonusId::FreeCash, 1}, {BonusId::FreeCash, 1}, {BonusId::X5Cash, 1}});
  engine::SeededRandom random(1);
  EXPECT_EQ(table.GetQuantity(BonusId::FreeCash, random), 10);
  EXPECT_EQ(table.GetQuantity(BonusId::X5Cash, random), 12);
  // No row has this id, so the quantity comes from a random row, while the icon below is empty
  // instead.
  const int other = table.GetQuantity(BonusId::FreeDiamonds, random);
  EXPECT_TRUE(other >= 10 && other <= 12) << "a row drawn uniformly when none has the id";
  EXPECT_EQ(table.GetIcon(BonusId::FreeDiamonds), "");
  EXPECT_EQ(BonusData().GetRandomBonus(random), BonusId::None);
}

TEST(BonusData, TheShippedTableLoadsAndABadRowIsNamed) {
  const BonusData shipped =
      LoadTable<BonusData>(engine::DataFiles(engine::test_support::ShippedDataFolder()), "bonus.json");
  EXPECT_FALSE(shipped.BonusProperties().empty());
  const nlohmann::json bad = nlohmann::json::parse(
      R"({"BonusProperties": [{"BonusId": "FreeCash", "quantity": 60, "Icon": "a", "Percents": -1}]})");
  try {
    BonusData::FromJson(bad, "bonus.json");
    FAIL() << "a negative weight was read";
  } catch (const DataError& error) {
    // Only the field's name is looked for, so the rest of the message can change without breaking
    // this test.
    EXPECT_NE(std::string(error.what()).find("Percents"), std::string::npos) << error.what();
  }
}

}  // namespace
