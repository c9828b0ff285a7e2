/*
 * Sends a group of pooled pieces from one point to another, each through two chained tweens.
 * LaunchPieces takes the pieces, scatters them and starts the growing; when a piece is full size,
 * FlyToEnd starts its flight. On landing the piece goes back to its pool, and then the callback
 * shared by the whole flight runs.
 */
#include "combat/piece_flight.h"

#include <algorithm>
#include <array>
#include <memory>

#include "combat/pool_extension.h"
#include "engine/ease.h"
#include "engine/engine_calls.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/tweens.h"

namespace {

constexpr float Spread = 2.0f;                  // world units around the start, each way
// About 0.067 s, so the piece at index 3 starts growing 0.2 s after the one at index 0.
constexpr float StaggerSeconds = 0.2f / 3.0f;   // between one piece's growing in and the next's

void FlyToEnd(engine::Engine& engine, engine::GameObject& piece, PoolEnums::PoolId pool, engine::Vec2 end,
              const PieceFlightTiming& timing, const std::shared_ptr<PieceLanded>& landed, bool isLast) {
  engine::TweensOf(engine)
      .Move(piece, end, timing.flySeconds)
      .SetDelay(timing.holdSeconds)
      .SetEase(engine::Ease::InBack)
      .OnComplete([&piece, pool, landed, isLast] {
        // Read before the return, since from then on the piece is idle and the callback could take
        // it again and move it.
        const engine::Vec2 landedAt = piece.transform().position();
        PoolExtension::SetPool(pool, piece);
        (*landed)(landedAt, isLast);
      });
}

}  // namespace

int LaunchPieces(engine::Engine& engine, PoolEnums::PoolId pool, int count, engine::Vec2 start, engine::Vec2 end,
                 const PieceFlightTiming& timing, PieceLanded landed) {
  // Keeps the index inside the fixed array; a negative count becomes 0 and ends in the early
  // return below.
  count = std::clamp(count, 0, MaxFlightPieces);
  // All pieces are taken first, so that the last one that really flies carries the flight's end.
  std::array<engine::GameObject*, MaxFlightPieces> pieces{};
  int last = -1;
  for (int i = 0; i < count; ++i) {
    pieces[static_cast<std::size_t>(i)] = PoolExtension::GetPool(pool, false);
    if (pieces[static_cast<std::size_t>(i)] != nullptr) last = i;
  }
  if (last < 0) return 0;

  // The tweens outlive this call, so each holds a share of one callback, which goes with the last
  // of them.
  const auto shared = std::make_shared<PieceLanded>(std::move(landed));
  int flying = 0;
  for (int i = 0; i <= last; ++i) {
    engine::GameObject* piece = pieces[static_cast<std::size_t>(i)];
    if (piece == nullptr) continue;
    ++flying;
    const float dx = engine::RandomOf(engine).Range(-Spread, Spread);
    const float dy = engine::RandomOf(engine).Range(-Spread, Spread);
    piece->transform().SetPosition({start.x + dx, start.y + dy});
    piece->transform().SetLocalScale({0.0f, 0.0f});
    piece->SetActive(true);
    const bool isLast = i == last;
    // The delay follows the index, so an empty slot leaves a gap in time. All other durations are
    // equal, which makes the highest index the last to land.
    engine::TweensOf(engine)
        .Scale(*piece, 1.0f, timing.growSeconds)
        .SetDelay(static_cast<float>(i) * StaggerSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([&engine, piece, pool, end, timing, shared, isLast] {
          FlyToEnd(engine, *piece, pool, end, timing, shared, isLast);
        });
  }
  return flying;
}
