/*
 * Plays the game at random by producing pointer and clock steps frame by frame. When nothing is
 * pending, Plan picks one action and either queues a gesture, sets a clock jump or sets a wait;
 * StepsFor then hands the result out over the following frames. Targets are found by looking at
 * the live board, camera and buttons, and fall back to a random screen point when those are
 * absent. ScriptText turns the steps handed out into script text, so that a run can be played
 * again.
 */
#include "engine/game_object.h"
#include "monkey_player.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "engine/camera.h"
#include "engine/engine_calls.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "ui/hud_layout.h"

namespace app {
namespace {

using Kind = ScriptStep::Kind;

constexpr float Beyond = 24.0f;         // px past the screen's edges that the pointer may go
constexpr double LongestJump = 3 * 86400.0;  // s
// Jumps back are kept to six hours, against three days forward.
constexpr double LongestJumpBack = 6 * 3600.0;

// Whole pixels, so that a written script reads back the very same points.
engine::Vec2 Rounded(engine::Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// to_chars writes the shortest text that reads back as the same double and adds no terminator,
// hence the append by range. Round values may come out in exponent form: 100000 becomes 1e+05.
void AppendNumber(std::string& out, double value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, written.ptr);
}

}  // namespace

// Meant to be called once per frame, because the waits and the delays between steps are counted in
// calls, not taken from the frame number.
std::vector<ScriptStep> MonkeyPlayer::StepsFor(long long frame) {
  std::vector<ScriptStep> steps;
  // A new action is planned only once the last one is used up, so gestures do not overlap and a
  // press gets its release before the next press.
  if (planned_.empty() && wait_ == 0 && clockJump_ == 0.0) Plan();
  if (clockJump_ != 0.0) {
    steps.push_back({.frame = frame, .kind = Kind::AdvanceClock, .seconds = clockJump_});
    clockJump_ = 0.0;
  }
  // Counts the calls since the last pointer step; a clock jump does not reset it.
  ++quiet_;
  if (wait_ > 0) {
    --wait_;
    return steps;
  }
  // Steps with no delay left go out together, so a release with a delay of 0 lands in the same
  // frame as its press.
  while (!planned_.empty() && planned_.front().after == 0) {
    const Planned next = planned_.front();
    planned_.pop_front();
    steps.push_back({.frame = frame, .kind = next.kind, .x = next.point.x, .y = next.point.y});
    if (next.kind == Kind::Press) holding_ = true;
    if (next.kind == Kind::Release) holding_ = false;
    quiet_ = 0;
    if (planned_.empty()) wait_ = Between(0, 8);
  }
  // Only the front step counts down, which makes each delay relative to the step before it. A
  // release with delay 3 behind a press on frame 10 drops to 2, 1 and 0 on frames 10 to 12 and
  // goes out on frame 13.
  if (!planned_.empty()) --planned_.front().after;
  return steps;
}

void MonkeyPlayer::Plan() {
  // The width of a band sets how often its action comes up: rolls 33 to 52 try a merge, 20 values,
  // while 61 to 63 drag to the delete area, 3 values. Screen points are worked out here, at
  // planning time, so the board may have changed by the time the gesture is played.
  const int roll = Between(0, 99);
  if (roll < 25) {
    Tap(AnyOccupant());
  } else if (roll < 33) {
    Tap(AnySlot());
  } else if (roll < 53) {
    const std::optional<std::pair<engine::Vec2, engine::Vec2>> pair = AnyPairToMerge();
    // Without a pair to merge this becomes a plain drag from an occupant to some slot.
    Drag(pair ? pair->first : AnyOccupant(), pair ? pair->second : AnySlot(), Between(1, 6), Between(1, 2));
  } else if (roll < 61) {
    Drag(AnyOccupant(), AnySlot(), Between(1, 6), Between(0, 2));
  } else if (roll < 64) {
    Drag(AnyOccupant(), DeleteArea(), Between(2, 6), Between(0, 2));
  } else if (roll < 76) {
    Tap(AnyButton());
  } else if (roll < 84) {
    Tap(Jitter(hud_layout::TapBox, 20.0f));
  } else if (roll < 88) {
    Tap(Anywhere());
  } else if (roll < 91) {
    Drag(Anywhere(), Anywhere(), Between(1, 8), Between(0, 3));
  } else if (roll < 94) {
    LongPress();
  } else if (roll < 97) {
    // Log-uniform, so that seconds and days are both common; a device clock set back now and then.
    const bool back = random_.Value() < 0.15f;
    const double longest = back ? LongestJumpBack : LongestJump;
    // For a forward jump a draw of 0 gives 1 second, 0.5 gives about 509 and 1 would give 259200.
    // The result is at least 1, which matters because a clockJump_ of 0 means that no jump is
    // pending.
    const double seconds = std::round(std::exp(random_.Value() * std::log(longest)));
    clockJump_ = back ? -seconds : seconds;
  } else {
    wait_ = Between(20, 90);  // time for timers, laps and waves to move on untouched
  }
}

// Now and then pressed and released within one frame, as a quick finger can.
void MonkeyPlayer::Tap(engine::Vec2 point) {
  planned_.push_back({Kind::Press, Rounded(point), 0});
  planned_.push_back({Kind::Release, Rounded(point), Between(0, 3)});
}

void MonkeyPlayer::Drag(engine::Vec2 from, engine::Vec2 to, int moves, int framesPerMove) {
  planned_.push_back({Kind::Press, Rounded(from), 0});
  for (int i = 1; i <= moves; ++i) {
    // The last move has i equal to moves and no jitter, so it lands on the target itself, where
    // the release follows. With four moves the first three lie near a quarter, half and three
    // quarters of the way.
    const engine::Vec2 along = engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves));
    planned_.push_back({Kind::Move, Rounded(Jitter(along, i < moves ? 12.0f : 0.0f)), framesPerMove});
  }
  planned_.push_back({Kind::Release, Rounded(to), Between(0, 2)});
}

// Held for up to three seconds, wandering, perhaps off the screen and back.
void MonkeyPlayer::LongPress() {
  // The press prefers an occupant half of the time; the moves and the release go to unrelated
  // random points.
  planned_.push_back({Kind::Press, Rounded(random_.Value() < 0.5f ? AnyOccupant() : Anywhere()), 0});
  const int moves = Between(0, 5);
  for (int i = 0; i < moves; ++i) planned_.push_back({Kind::Move, Rounded(Anywhere()), Between(5, 20)});
  planned_.push_back({Kind::Release, Rounded(Anywhere()), Between(10, 30)});
}

engine::Vec2 MonkeyPlayer::Anywhere() {
  return {random_.Range(-Beyond, hud_layout::Screen.x + Beyond), random_.Range(-Beyond, hud_layout::Screen.y + Beyond)};
}

engine::Vec2 MonkeyPlayer::Jitter(engine::Vec2 point, float radius) {
  // The offset is drawn separately for x and y, so the points fill a square: a radius of 30 can
  // put a point about 42 pixels away at a corner.
  return {point.x + random_.Range(-radius, radius), point.y + random_.Range(-radius, radius)};
}

// Any slot of the whole grid, open or not, near its centre.
engine::Vec2 MonkeyPlayer::AnySlot() {
  const GameManager* board = GameManager::Instance;
  const engine::Camera* camera = engine::Camera::main();
  // An empty grid is ruled out as well, since there would be no index to draw from.
  if (board == nullptr || camera == nullptr || board->MaxColumn_ < 1 || board->MaxRow_ < 1) return Anywhere();
  const engine::Vec2 slot =
      board->GetPositionWithIndex(random_.Range(0, board->MaxColumn_), random_.Range(0, board->MaxRow_));
  return Jitter(camera->WorldToScreenPoint(slot), 30.0f);
}

// A slot holding a plane or a box, or any slot when none does.
engine::Vec2 MonkeyPlayer::AnyOccupant() {
  const GameManager* board = GameManager::Instance;
  const engine::Camera* camera = engine::Camera::main();
  if (board == nullptr || camera == nullptr) return Anywhere();
  std::vector<engine::Vec2> occupied;
  for (int x = 0; x < board->Column(); ++x) {
    for (int y = 0; y < board->Row(); ++y) {
      if (board->GetNodeInGrid(x, y) != nullptr) occupied.push_back(board->GetPositionWithIndex(x, y));
    }
  }
  // The fallbacks run one way, from occupant to slot to anywhere, so they cannot loop.
  if (occupied.empty()) return AnySlot();
  // This relies on the integer Range leaving out its upper bound; otherwise the index could run
  // one past the end.
  const engine::Vec2 slot = occupied[static_cast<std::size_t>(random_.Range(0, static_cast<int>(occupied.size())))];
  return Jitter(camera->WorldToScreenPoint(slot), 20.0f);
}

// Two opened planes of one level, when the board has them.
std::optional<std::pair<engine::Vec2, engine::Vec2>> MonkeyPlayer::AnyPairToMerge() {
  const GameManager* board = GameManager::Instance;
  const engine::Camera* camera = engine::Camera::main();
  if (board == nullptr || camera == nullptr) return std::nullopt;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> pairs;
  std::vector<const NodeComponent*> planes;
  for (int x = 0; x < board->Column(); ++x) {
    for (int y = 0; y < board->Row(); ++y) {
      const NodeComponent* node = board->GetNodeInGrid(x, y);
      if (node != nullptr && !node->IsBusy()) planes.push_back(node);
    }
  }
  for (const NodeComponent* a : planes) {
    for (const NodeComponent* b : planes) {
      // Both orders of a pair are kept, so either plane may be the one dragged. Two planes of a
      // level give 2 entries and three give 6, which makes crowded levels likelier to be picked.
      if (a == b || a->GetLevel() != b->GetLevel()) continue;
      pairs.emplace_back(camera->WorldToScreenPoint(board->GetPositionWithIndex(a->GetIndexX(), a->GetIndexY())),
                         camera->WorldToScreenPoint(board->GetPositionWithIndex(b->GetIndexX(), b->GetIndexY())));
    }
  }
  if (pairs.empty()) return std::nullopt;
  return pairs[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pairs.size())))];
}

// Somewhere on an active button: the HUD's, a panel's or a message's.
engine::Vec2 MonkeyPlayer::AnyButton() {
  std::vector<engine::Button*> buttons;
  engine::FindObjectsOfType(engine_, buttons);
  std::vector<engine::RectF> rects;
  for (const engine::Button* button : buttons) {
    // A button without a UIRect has no area to aim at and is skipped.
    if (const auto* rect = button->gameObject().GetComponent<engine::UIRect>()) rects.push_back(rect->ScreenRect());
  }
  if (rects.empty()) return Anywhere();
  const engine::RectF rect = rects[static_cast<std::size_t>(random_.Range(0, static_cast<int>(rects.size())))];
  // The point is drawn over the whole rectangle, with no look at what may be drawn on top of it.
  return {rect.x + random_.Range(0.0f, rect.w), rect.y + random_.Range(0.0f, rect.h)};
}

engine::Vec2 MonkeyPlayer::DeleteArea() {
  const GameManager* board = GameManager::Instance;
  const engine::Camera* camera = engine::Camera::main();
  // The delete house is checked along with the board and camera, since its position is read
  // through the pointer just below.
  if (board == nullptr || camera == nullptr || board->transform_delete_house == nullptr) return Anywhere();
  const engine::Vec2 centre = board->transform_delete_house->gameObject().transform().position();
  return Jitter(camera->WorldToScreenPoint(centre), 30.0f);
}

// Writes one line per step in the form that ParseInputScript reads. The step's own line number is
// not written, as parsing gives it a new one.
std::string ScriptText(const std::vector<ScriptStep>& steps) {
  std::string text;
  for (const ScriptStep& step : steps) {
    text.append(std::to_string(step.frame));
    switch (step.kind) {
      case Kind::Press: text.append(" press "); break;
      case Kind::Move: text.append(" move "); break;
      case Kind::Release: text.append(" release "); break;
      case Kind::Back:
        text.append(" back\n");
        // This continues the loop over the steps, not the switch, and so skips the coordinates
        // written below for pointer steps.
        continue;
      case Kind::AdvanceClock:
        text.append(" clock ");
        AppendNumber(text, step.seconds);
        text.push_back('\n');
        continue;
    }
    AppendNumber(text, step.x);
    text.push_back(' ');
    AppendNumber(text, step.y);
    text.push_back('\n');
  }
  return text;
}

}  // namespace app
