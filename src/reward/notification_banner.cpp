/*
 * Assembles the earned-coins banner: a root with its own canvas, then a plate holding the coin
 * picture and the message label. The NotificationController is added last because it takes the
 * label and the plate; it sits on the root and switches only the plate on and off.
 */
#include "reward/notification_banner.h"

#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "reward/notification_controller.h"
#include "ui/hud_art.h"
#include "ui/hud_widgets.h"

namespace {

constexpr int SortOrder = 900;  // above the dialogs (100), under the message overlays (1000)
constexpr float NotificationY = 48;  // over the top strip, clear of every dialog's header
constexpr engine::Vec2 NotificationSize{440, 64};
constexpr float HideAfterSeconds = 3.0f;

}  // namespace

NotificationController& BuildNotificationBanner(engine::Engine& engine) {
  using namespace hud_widgets;
  engine::GameObject& root = engine::CreateObject(engine, "Notification");
  root.AddComponent<engine::UICanvas>().sortOrder = SortOrder;
  const engine::Vec2 centre{engine::ScreenOf(engine).width / 2, NotificationY};
  engine::Image& plate =
      Panel(engine, root.transform(), "Banner", hud_art::Plate, centre, NotificationSize, hud_art::PlateBorder);
  plate.raycastTarget = false;  // a note, not a button: the board below keeps its presses
  // 36 in from the plate's left edge: -440 / 2 + 36 = -184 from the centre, so the coin's right
  // edge is at -164.
  Picture(engine, plate.transform(), "Coin", hud_art::Coin, centre + engine::Vec2{-NotificationSize.x / 2 + 36, 0},
          {40, 40})
      .raycastTarget = false;
  // 350 wide and shifted 20 to the right, the label starts at -155, just past the coin.
  engine::Text& label = Label(engine, plate.transform(), "Text", centre + engine::Vec2{20, 0},
                              {NotificationSize.x - 90, NotificationSize.y}, Bold(22), {255, 224, 120, 255});
  auto& banner = root.AddComponent<NotificationController>(label, plate.gameObject(), HideAfterSeconds);
  banner.SetPersistent(true);
  return banner;
}
