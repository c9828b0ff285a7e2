/*
 * Loads the shop's two JSON tables into one value, which is returned only when both loads succeed.
 */
#include "shop/shop_tables.h"

#include "foundation/load_table.h"

ShopTables ShopTables::Load(const engine::DataFiles& files) {
  ShopTables tables;
  tables.ItemShopDetail = LoadTable<::ItemShopDetail>(files, ItemShopDetailFile);
  tables.ItemDiamondPrices = LoadTable<::ItemDiamondPrices>(files, ItemDiamondPricesFile);
  return tables;
}
