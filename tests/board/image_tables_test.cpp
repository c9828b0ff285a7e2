/*
 * Checks the tables that turn a level or an id into the name of an image. Rows handed to a
 * constructor are taken as they are, so lookups there can show which of two equal keys wins. Rows
 * read by FromJson are checked, and a fault is reported with the file and, where they apply, the
 * row and field. LoadMessage turns the outcome of such a load into text that can be compared.
 */
#include "board/image_tables.h"

#include <gtest/gtest.h>

#include "table_test_support.h"

namespace {

TEST(ImageTables, TheFirstMatchingRowGivesTheImageAndNoMatchGivesNone) {
  // Level 2 appears twice and the earlier row wins. Levels 3 and 0 have no row and give an empty
  // name, not the image of a neighbouring level.
  const ItemNodeImage planes({{1, "plane_01"}, {2, "plane_02"}, {2, "plane_02_again"}});
  EXPECT_EQ(planes.GetIcon(1), "plane_01");
  EXPECT_EQ(planes.GetIcon(2), "plane_02");
  EXPECT_EQ(planes.GetIcon(3), "");
  EXPECT_EQ(planes.GetIcon(0), "");

  const NumberIcon badges({{7, "badge_07"}});
  EXPECT_EQ(badges.GetIcon(7), "badge_07");
  EXPECT_EQ(badges.GetIcon(8), "");

  // Same rule with enum keys: the second RewardBox row is never reached by a lookup.
  const BoxData boxes({{BoxEnums::BoxId::RewardBox, "box_reward"}, {BoxEnums::BoxId::RewardBox, "box_other"}});
  EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::RewardBox), "box_reward");
  EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::ShopBox), "");

  const RewardIcon rewards({{RewardEnums::RewardId::Cash, "reward_cash"}});
  EXPECT_EQ(rewards.GetIcon(RewardEnums::RewardId::Cash), "reward_cash");
  EXPECT_EQ(rewards.GetIcon(RewardEnums::RewardId::Box), "");

  const CurrencyImage currencies({{CurrencyEnums::CurrencyId::Coca, "currency_coca"}});
  EXPECT_EQ(currencies.GetIconCurrency(CurrencyEnums::CurrencyId::Coca), "currency_coca");
  EXPECT_EQ(currencies.GetIconCurrency(CurrencyEnums::CurrencyId::Lock), "");
  // A table built without rows answers like one without a match.
  EXPECT_EQ(CurrencyImage().GetIconCurrency(CurrencyEnums::CurrencyId::Coca), "");
}

TEST(ImageTables, LoadIdsByTheirNames) {
  // Ids are written as enumerator names, and the rows need not follow a fixed order: ShopBox comes
  // before RandomBox here.
  const BoxData boxes = BoxData::FromJson(nlohmann::json::parse(R"({"BoxProperties": [
      {"BoxId": "ShopBox", "Icon": "box_shop"}, {"BoxId": "RandomBox", "Icon": "box_random"}]})"),
                                          "box_images.json");
  EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::ShopBox), "box_shop");
  EXPECT_EQ(boxes.GetIcon(BoxEnums::BoxId::RandomBox), "box_random");
  const RewardIcon rewards = RewardIcon::FromJson(
      nlohmann::json::parse(R"({"RewardIconProperties": [{"Id": "X5RewardCoins", "Icon": "reward_x5"}]})"),
      "reward_icons.json");
  EXPECT_EQ(rewards.GetIcon(RewardEnums::RewardId::X5RewardCoins), "reward_x5");
  const CurrencyImage currencies = CurrencyImage::FromJson(
      nlohmann::json::parse(R"({"CurrencyProperties": [{"CurrencyId": "Ads", "IconCurrency": "currency_ads"}]})"),
      "currency_images.json");
  EXPECT_EQ(currencies.GetIconCurrency(CurrencyEnums::CurrencyId::Ads), "currency_ads");
}

TEST(ImageTables, BadRowsAreReportedByFileRowAndField) {
  // The messages are computed while the array is being filled, so all loads have run before the
  // first comparison. Rows count from 0, which makes a repeated key in the second row show up as
  // row 1. Field names are case-sensitive: NumberIcon reads "icon", so a row with "Icon" counts as
  // missing it. An enum id given as the number 1 is refused like an unknown name, and a document
  // without the expected list is reported with no row at all.
  const struct {
    std::string message;
    const char* expected;
  } cases[] = {
      {LoadMessage<ItemNodeImage>(
           nlohmann::json::parse(R"({"ItemProperties": [{"Level": 1, "Icon": "a"}, {"Level": 1, "Icon": "b"}]})"),
           "item_node_images.json"),
       R"(item_node_images.json: row 1, field "Level": repeats the key of an earlier row)"},
      {LoadMessage<ItemNodeImage>(nlohmann::json::parse(R"({"ItemProperties": [{"Level": 31, "Icon": "a"}]})"),
                                  "item_node_images.json"),
       R"(item_node_images.json: row 0, field "Level": is 31, must be from 1 to 30)"},
      {LoadMessage<NumberIcon>(nlohmann::json::parse(R"({"NumberProperties": [{"id": 1, "icon": ""}]})"),
                               "number_icons.json"),
       R"(number_icons.json: row 0, field "icon": is "", must be a non-empty text)"},
      {LoadMessage<NumberIcon>(nlohmann::json::parse(R"({"NumberProperties": [{"id": 1, "Icon": "badge_01"}]})"),
                               "number_icons.json"),
       R"(number_icons.json: row 0, field "icon": is missing)"},
      {LoadMessage<BoxData>(nlohmann::json::parse(R"({"BoxProperties": [{"BoxId": "GoldBox", "Icon": "a"}]})"),
                            "box_images.json"),
       R"(box_images.json: row 0, field "BoxId": is "GoldBox", must be one of RandomBox, RewardBox, ShopBox)"},
      {LoadMessage<BoxData>(nlohmann::json::parse(R"({"BoxProperties": [{"BoxId": 1, "Icon": "a"}]})"),
                            "box_images.json"),
       R"(box_images.json: row 0, field "BoxId": is 1, must be one of RandomBox, RewardBox, ShopBox)"},
      {LoadMessage<RewardIcon>(
           nlohmann::json::parse(
               R"({"RewardIconProperties": [{"Id": "Box", "Icon": "a"}, {"Id": "Box", "Icon": "b"}]})"),
           "reward_icons.json"),
       R"(reward_icons.json: row 1, field "Id": repeats the key of an earlier row)"},
      {LoadMessage<CurrencyImage>(nlohmann::json::parse(R"({"CurrencyImages": []})"), "currency_images.json"),
       R"(currency_images.json: needs a field "CurrencyProperties" holding at least one row)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
}

}  // namespace
