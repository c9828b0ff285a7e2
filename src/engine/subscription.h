#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// What a subscription reaches its list through. The list owns it and points it at itself, so a
// list that moves keeps its subscriptions and a list that is destroyed leaves them expired.
struct SubscriptionAnchor {
  void* list = nullptr;
  void (*remove)(void* list, std::uint64_t id) = nullptr;
};

// Keeps one handler in an event's list for as long as it lives: destroying it (or Reset) takes
// the handler out. It holds the list weakly, so it may outlive the event, and the handler may also
// have been taken out by other means (removed by identity, the list cleared); either way it then
// does nothing. Movable, not copyable: a listener keeps it as a member, and its handler goes when
// the listener does.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<SubscriptionAnchor> anchor, std::uint64_t id) : anchor_(std::move(anchor)), id_(id) {}
  Subscription(Subscription&& other) noexcept
      : anchor_(std::move(other.anchor_)), id_(std::exchange(other.id_, 0)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      anchor_ = std::move(other.anchor_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Takes the handler out now; nothing when it has gone already.
  void Reset() {
    if (const std::shared_ptr<SubscriptionAnchor> anchor = anchor_.lock()) anchor->remove(anchor->list, id_);
    anchor_.reset();
    id_ = 0;
  }

 private:
  std::weak_ptr<SubscriptionAnchor> anchor_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
