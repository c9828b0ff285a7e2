/*
 * Reads the wheel's slices from their table, looks them up and draws the winning one by weight.
 * FromJson checks each row as it reads, so a loaded wheel has at most MaxSlices slices, in table
 * order. Lookups by index treat an index out of range as no slice; lookups by reward take the
 * first match. GetRandomReward goes through GetRandomIndex, so both draw with the same odds.
 */
#include "wheel/wheel_lucky_data.h"

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "foundation/load_table.h"
#include "foundation/table_row_reader.h"

namespace {

constexpr int MaxQuantity = 100000;
// A weight rather than a true percentage; twelve of the largest add up to 1,200,000, well within
// an int.
constexpr int MaxPercent = 100000;

}  // namespace

WheelLuckyData WheelLuckyData::FromJson(const nlohmann::json& table, std::string_view file) {
  std::vector<WheelLuckyProperty> slices;
  ForEachRow(table, "_WheelLuckyProperties", file, [&](const TableRowReader& row) {
    WheelLuckyProperty slice;
    slice.Id = static_cast<RewardEnums::RewardId>(row.OneOf("Id", RewardEnums::RewardKey));
    if (slice.Id == RewardEnums::RewardId::Cash) throw row.Error("Id", "Cash is no reward of the wheel");
    if (static_cast<int>(slices.size()) == MaxSlices) throw row.Error("Id", "is one slice more than the wheel has (12)");
    slice.Quantity = row.Int("Quantity", 1, MaxQuantity);
    slice.Percent = row.Int("Percent", 0, MaxPercent);
    slice.Icon = row.Text("Icon");
    slices.push_back(std::move(slice));
  });
  return WheelLuckyData(std::move(slices));
}

WheelLuckyData WheelLuckyData::Load(const engine::DataFiles& files) { return LoadTable<WheelLuckyData>(files, File); }

const WheelLuckyData::WheelLuckyProperty* WheelLuckyData::Slice(int index) const {
  return index >= 0 && index < GetSize() ? &WheelLuckyProperties_[static_cast<std::size_t>(index)] : nullptr;
}

// The result points into the slice's own string, so it holds only while this data lives.
std::string_view WheelLuckyData::GetIcon(int index) const {
  const WheelLuckyProperty* slice = Slice(index);
  return slice != nullptr ? std::string_view(slice->Icon) : std::string_view{};
}

int WheelLuckyData::GetQuantity(int index) const {
  const WheelLuckyProperty* slice = Slice(index);
  return slice != nullptr ? slice->Quantity : 0;
}

std::string_view WheelLuckyData::GetIcon(RewardEnums::RewardId id) const {
  for (const WheelLuckyProperty& slice : WheelLuckyProperties_) {
    if (slice.Id == id) return slice.Icon;
  }
  return {};
}

// A matching slice leaves random untouched; only the fallback draws from it.
int WheelLuckyData::GetQuantity(RewardEnums::RewardId id, engine::Random& random) const {
  for (const WheelLuckyProperty& slice : WheelLuckyProperties_) {
    if (slice.Id == id) return slice.Quantity;
  }
  return GetSize() > 0 ? GetQuantity(random.Range(0, GetSize())) : 0;
}

int WheelLuckyData::GetIndexReward(RewardEnums::RewardId id) const {
  for (int index = 0; index < GetSize(); ++index) {
    if (WheelLuckyProperties_[static_cast<std::size_t>(index)].Id == id) return index;
  }
  return 0;
}

// Walks the running sum of the weights until it passes the draw. With weights 10, 30 and 60, a
// draw of 10 gives index 1: the sum 10 isn't above it, 40 is. The strict comparison keeps a slice
// of weight 0 from winning while another has weight.
int WheelLuckyData::GetRandomIndex(engine::Random& random) const {
  if (GetSize() == 0) return -1;
  int total = 0;
  for (const WheelLuckyProperty& slice : WheelLuckyProperties_) total += slice.Percent;
  if (total <= 0) return random.Range(0, GetSize());
  const int draw = random.Range(0, total);
  int sum = 0;
  for (int index = 0; index < GetSize(); ++index) {
    sum += WheelLuckyProperties_[static_cast<std::size_t>(index)].Percent;
    if (sum > draw) return index;
  }
  return GetSize() - 1;
}

RewardEnums::RewardId WheelLuckyData::GetRandomReward(engine::Random& random) const {
  const WheelLuckyProperty* slice = Slice(GetRandomIndex(random));
  return slice != nullptr ? slice->Id : RewardEnums::RewardId::Diamonds;
}
