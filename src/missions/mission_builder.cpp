/*
 * Builds the missions dialog: a frame with a daily and a normal list, each holding as many rows as
 * its table has quests. BuildMissionDialog creates the frame first, adds the view to managers,
 * then hangs labels and rows under the frame's card and stores their addresses in the view. A row
 * carries its own MissionItems component, which points to the row's icon, texts, bar, rewards and
 * claim button. The tables are read only for their sizes and the icons are made without art, so
 * the rows come out with no mission data in them.
 */
#include "missions/mission_builder.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/application_language.h"
#include "missions/mission_data.h"
#include "missions/mission_items.h"
#include "missions/ui_mission_manager.h"
#include "ui/dialog_art.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_widgets.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"
#include "ui/panel_widgets.h"

namespace {

using engine::Color;
using engine::Vec2;
using namespace hud_widgets;

// The card, and its parts from the top down (offsets from the card's centre, y down).
constexpr Vec2 MissionCard{500, 790};
constexpr float DailyLabelY = -335;
constexpr float DailyFirstRowY = -290;
constexpr float OutOfMissionsY = -200;
constexpr float ResetTimeY = -140;
constexpr float NormalLabelY = 130;
constexpr float NormalFirstRowY = 175;
// The third daily row, for example, is built at -290 + 2 * 70 = -150. Plates are 64 high, which
// leaves a gap of 6 between rows.
constexpr float MissionRowStep = 70;

// One row, with its parts' offsets from the row's centre.
constexpr Vec2 MissionRowSize{464, 64};
// The parts fill the row from left to right without touching: the icon ends at -198 + 23 = -175,
// the text runs from -168 to 22, and the claim button spans 141 to 227, inside the row's half
// width of 232.
constexpr float MissionIconX = -198;
constexpr float MissionIconSize = 46;
constexpr float MissionTextLeft = -168;  // the line's and the bar's left edge
constexpr float MissionTextWidth = 190;
constexpr Vec2 MissionBarSize{190, 18};
constexpr float LineY = -13;
constexpr float MissionBarY = 15;
constexpr float FirstRewardX = 48;
// Reward slots are 34 wide around 48, 82 and 116, the third ending at 133, short of the claim
// button at 141. A fourth would run into the button, so raising MissionTables::MaxRewards above 3
// needs a new layout.
constexpr float RewardStep = 34;
constexpr float RewardIconSize = 28;
constexpr Vec2 ClaimSize{86, 46};
constexpr float ClaimX = 184;

engine::TextStyle MissionLineStyle() {
  return {.size = 16,
          .weight = engine::FontWeight::Bold,
          .wrap_width = static_cast<int>(MissionTextWidth),
          .align = engine::TextAlign::Left,
          .outline = 2};
}

MissionReward AddRewardIcon(engine::Engine& engine, engine::Transform& parent, int index) {
  // The parent stands at the first reward, so index 1 lands 34 to its right. The icon covers y -22
  // to 6 and the value 7 to 27, so they do not overlap.
  const Vec2 at = parent.position() + Vec2{RewardStep * static_cast<float>(index), 0};
  engine::Image& icon = Picture(engine, parent, "Reward Icon", nullptr, at + Vec2{0, -8}, {RewardIconSize, RewardIconSize});
  icon.raycastTarget = false;
  engine::Text& value = Label(engine, parent, "Reward Value", at + Vec2{0, 17}, {RewardStep, 20}, Bold(13, 1));
  return {.RewardIcon_ = &icon, .RewardValue_ = &value};
}

MissionItems& AddMissionRow(engine::Engine& engine, engine::Transform& list) {
  const Vec2 centre = list.position();
  engine::Image& plate = Panel(engine, list, "Mission", dialog_art::Row, centre, MissionRowSize, dialog_art::RowBorder);
  plate.raycastTarget = false;
  engine::Transform& row = plate.transform();
  auto& items = plate.gameObject().AddComponent<MissionItems>();
  items.MissionIcon_ =
      &Picture(engine, row, "Icon", nullptr, centre + Vec2{MissionIconX, 0}, {MissionIconSize, MissionIconSize});
  items.MissionIcon_->raycastTarget = false;
  // Widgets are placed by their centre, so half the width is added to the left edge: -168 + 95 =
  // -73. The bar below is centred the same way.
  items.DescriptionMission_ =
      &Label(engine, row, "Description", centre + Vec2{MissionTextLeft + MissionTextWidth / 2, LineY},
             {MissionTextWidth, 26}, MissionLineStyle(), panel_widgets::Caption);
  const Vec2 bar = centre + Vec2{MissionTextLeft + MissionBarSize.x / 2, MissionBarY};
  // Groove and fill share one rectangle. The fill is made second, to lie over the groove, and
  // grows from the left with the progress.
  Picture(engine, row, "Progress Groove", hud_art::BarBack, bar, MissionBarSize).raycastTarget = false;
  engine::Image& fill = Picture(engine, row, "Progress", hud_art::BarFill, bar, MissionBarSize);
  fill.raycastTarget = false;
  fill.fillMethod = engine::Fill::FromLeft;
  items.ProcessMission_ = &fill;
  items.ValueMission_ = &Label(engine, row, "Progress Text", bar, MissionBarSize, Bold(13, 1));
  items.TransformReward_ = &Node(engine, row, "Rewards", centre + Vec2{FirstRewardX, 0}).transform();
  for (int index = 0; index < MissionTables::MaxRewards; ++index) {
    items.MissionRewards_.push_back(AddRewardIcon(engine, *items.TransformReward_, index));
  }
  engine::Button& claim = dialog_widgets::SinkingButton(engine, row, "Claim", dialog_art::ButtonGreen,
                                                        centre + Vec2{ClaimX, 0}, ClaimSize, dialog_art::ButtonBorder);
  claim.onClick.Add<&MissionItems::OnTouchReceiveReward>(&items);
  items.ClaimButton_ = &claim;
  items.ClaimLabel_ = &Label(engine, claim.transform(), "Label", centre + Vec2{ClaimX, -2}, ClaimSize, Bold(18));
  return items;
}

// A row per kind under list, placed one below the other.
std::vector<MissionItems*> MissionRows(engine::Engine& engine, engine::Transform& list, std::size_t count) {
  std::vector<MissionItems*> rows;
  for (std::size_t index = 0; index < count; ++index) {
    MissionItems& row = AddMissionRow(engine, list);
    // A row is built at the list's own position and only then shifted as a whole, its parts moving
    // with the plate: index 2 goes to y 140.
    row.transform().SetLocalPosition({0.0f, MissionRowStep * static_cast<float>(index)});
    rows.push_back(&row);
  }
  return rows;
}

}  // namespace

UIMissionManager& BuildMissionDialog(engine::Engine& engine, engine::GameObject& managers, const MissionTables& tables) {
  DialogFrame& frame = BuildDialogFrame(
      engine, {.name = "Missions", .size = MissionCard, .title = &ApplicationLanguage::Text_label_normal_quest});
  engine::Transform& card = frame.content();
  auto& view = managers.AddComponent<UIMissionManager>(frame);
  view.TransformHub_ = &card;
  view.RowStep_ = MissionRowStep;
  view.label_daily_quest =
      &Label(engine, card, "Daily Label", frame.At({0, DailyLabelY}), {440, 34}, Bold(22), panel_widgets::Heading);
  view.label_normal_quest =
      &Label(engine, card, "Normal Label", frame.At({0, NormalLabelY}), {440, 34}, Bold(22), panel_widgets::Heading);
  view.TransformViewDailyMission_ = &Node(engine, card, "Daily Missions", frame.At({0, DailyFirstRowY})).transform();
  view.TransformViewNormalMission_ = &Node(engine, card, "Other Missions", frame.At({0, NormalFirstRowY})).transform();
  view.OutOfDailyQuest_ =
      &Label(engine, card, "Out Of Daily Missions", frame.At({0, OutOfMissionsY}), {420, 60},
             {.size = 21, .weight = engine::FontWeight::Bold, .wrap_width = 420, .outline = 2}, panel_widgets::Caption);
  view.TextTimeDailyReset_ =
      &Label(engine, card, "Daily Reset Time", frame.At({0, ResetTimeY}), {300, 50}, Bold(34), panel_widgets::Heading);
  // The list nodes must exist by now, since a row takes its starting position from its list.
  view.DailyMissionItems_ = MissionRows(engine, *view.TransformViewDailyMission_, tables.DailyQuest.size());
  view.NormalMissionItems_ = MissionRows(engine, *view.TransformViewNormalMission_, tables.NormalQuest.size());
  // The view sits on managers, not in the frame, so language changes and close requests are passed
  // to it through these two events.
  frame.onRefreshLanguage.Add<&UIMissionManager::RefreshLanguage>(&view);
  frame.onCloseRequested.Add<&UIMissionManager::Close>(&view);
  return view;
}
