#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/subscription.h"

namespace engine {

namespace event_detail {
// The class a member function belongs to, const when the function is.
template <typename Member>
struct MemberOf;
template <typename C, typename R, typename... P>
struct MemberOf<R (C::*)(P...)> { using Class = C; };
template <typename C, typename R, typename... P>
struct MemberOf<R (C::*)(P...) noexcept> { using Class = C; };
template <typename C, typename R, typename... P>
struct MemberOf<R (C::*)(P...) const> { using Class = const C; };
template <typename C, typename R, typename... P>
struct MemberOf<R (C::*)(P...) const noexcept> { using Class = const C; };
}  // namespace event_detail

// A multicast list of handlers called in the order they were added.
//
// Entries compare equal when they are the same function on the same object, so a listener removes
// itself with the same call it added itself with:
//   coinsChanged.Add<&Hud::OnCoins>(this);      coinsChanged.Remove<&Hud::OnCoins>(this);
//   coinsChanged.Add(&OnCoinsLogged);           coinsChanged.Remove(&OnCoinsLogged);
//   coinsChanged.Add(this, [this](int) {...});  coinsChanged.Remove(this);   // keyed by owner
// Adding the same handler twice calls it twice; Remove takes out the last equal entry.
//
// Subscribe adds in the same forms and returns a Subscription that takes out exactly that entry
// when it is destroyed, so a listener that keeps it as a member needs no Remove of its own:
//   coinsSubscription_ = coinsChanged.Subscribe<&Hud::OnCoins>(this);
// The entry still matches Remove like any other, and the subscription may outlive the event.
//
// During Raise, handlers may add and remove freely: entries added are first called by the next
// Raise; entries removed before they are reached are not called. Raise never allocates. The event
// must not be destroyed or moved from inside one of its own handlers.
template <typename... Args>
class Event {
  static_assert((!std::is_rvalue_reference_v<Args> && ...),
                "every handler receives the same arguments: take them by value or by lvalue reference");

 public:
  using Function = void (*)(Args...);

  Event() = default;
  // Subscriptions follow the entries to the new event; those of an event assigned over expire.
  Event(Event&& other) noexcept
      : entries_(std::move(other.entries_)),
        anchor_(std::move(other.anchor_)),
        lastId_(other.lastId_),
        count_(std::exchange(other.count_, 0)) {
    PointAnchorHere();
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      // The old entries go last, once this event is whole again: their handlers may hold
      // subscriptions of their own.
      const std::vector<Entry> old = std::exchange(entries_, std::move(other.entries_));
      anchor_ = std::move(other.anchor_);
      lastId_ = other.lastId_;
      count_ = std::exchange(other.count_, 0);
      PointAnchorHere();
    }
    return *this;
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The object a member handler is called on, as the member's own class, so that adding from a
  // derived class and removing from the base still match.
  template <auto Member>
  using ObjectOf = typename event_detail::MemberOf<decltype(Member)>::Class;

  // Adds object->*Member, e.g. Add<&Hud::OnCoins>(this).
  template <auto Member>
  void Add(ObjectOf<Member>* object) {
    Append(MemberEntry<Member>(object));
  }
  // Removes the last entry of object->*Member; false when there is none.
  template <auto Member>
  bool Remove(ObjectOf<Member>* object) {
    return RemoveLast({object, nullptr, nullptr}, &CallMember<Member>);
  }

  // Adds a free function.
  void Add(Function function) { Append(FunctionEntry(function)); }
  // Removes the last entry of that free function; false when there is none.
  bool Remove(Function function) { return RemoveLast({nullptr, function, nullptr}, &CallFunction); }

  // Adds any callable under an owner key (usually the listener's this), since lambdas cannot be
  // compared; allocates once here, never when raised.
  template <typename Handler>
  void Add(const void* owner, Handler&& handler) {
    Append(StoredEntry(owner, std::forward<Handler>(handler)));
  }
  // Removes the last callable added under owner; false when there is none.
  bool Remove(const void* owner) { return RemoveLast({owner, nullptr, nullptr}, &CallStored); }

  // Add in each of its forms, with a subscription that removes the entry when it is destroyed.
  // Allocates once per event for the subscriptions' anchor, never when raised.
  template <auto Member>
  Subscription Subscribe(ObjectOf<Member>* object) {
    return AppendSubscribed(MemberEntry<Member>(object));
  }
  Subscription Subscribe(Function function) { return AppendSubscribed(FunctionEntry(function)); }
  template <typename Handler>
  Subscription Subscribe(const void* owner, Handler&& handler) {
    return AppendSubscribed(StoredEntry(owner, std::forward<Handler>(handler)));
  }

  // Calls every handler in order. An exception from a handler stops the rest and reaches the caller.
  void Raise(Args... args) {
    const std::size_t end = entries_.size();
    ++raiseDepth_;
    const RaiseGuard guard{*this};
    for (std::size_t i = 0; i < end; ++i) {
      // Copied out first: a handler that adds may move the entries while it runs.
      const Invoker invoke = entries_[i].invoke;
      if (invoke == nullptr) continue;
      const Target target = entries_[i].target;
      invoke(target, args...);
    }
  }

  // Removes every handler.
  void Clear() {
    if (raiseDepth_ == 0) {
      entries_.clear();
    } else {
      for (Entry& entry : entries_) entry.invoke = nullptr;
      hasRemoved_ = true;
    }
    count_ = 0;
  }

  // How many handlers are in the list.
  int Count() const { return count_; }

 private:
  using Stored = std::function<void(Args...)>;
  struct Target {
    const void* object;
    Function function;
    const Stored* stored;
  };
  using Invoker = void (*)(const Target&, Args...);
  struct Entry {
    Target target;
    Invoker invoke;  // null once removed during a raise
    std::unique_ptr<Stored> storage;
    std::uint64_t id = 0;  // names a subscribed entry; 0 for one added without a subscription
  };
  struct RaiseGuard {
    Event& event;
    ~RaiseGuard() {
      if (--event.raiseDepth_ == 0 && event.hasRemoved_) event.Compact();
    }
  };

  template <auto Member>
  static void CallMember(const Target& target, Args... args) {
    (static_cast<ObjectOf<Member>*>(const_cast<void*>(target.object))->*Member)(std::forward<Args>(args)...);
  }
  static void CallFunction(const Target& target, Args... args) { target.function(std::forward<Args>(args)...); }
  static void CallStored(const Target& target, Args... args) { (*target.stored)(std::forward<Args>(args)...); }

  template <auto Member>
  static Entry MemberEntry(ObjectOf<Member>* object) {
    return {{object, nullptr, nullptr}, &CallMember<Member>, nullptr};
  }
  static Entry FunctionEntry(Function function) { return {{nullptr, function, nullptr}, &CallFunction, nullptr}; }
  template <typename Handler>
  static Entry StoredEntry(const void* owner, Handler&& handler) {
    auto stored = std::make_unique<Stored>(std::forward<Handler>(handler));
    const Stored* callable = stored.get();
    return {{owner, nullptr, callable}, &CallStored, std::move(stored)};
  }

  void Append(Entry entry) {
    entries_.push_back(std::move(entry));
    ++count_;
  }

  Subscription AppendSubscribed(Entry entry) {
    if (!anchor_) {
      anchor_ = std::make_shared<SubscriptionAnchor>();
      PointAnchorHere();
    }
    entry.id = ++lastId_;
    const std::uint64_t id = entry.id;
    Append(std::move(entry));
    return Subscription(anchor_, id);
  }

  void PointAnchorHere() {
    if (!anchor_) return;
    anchor_->list = this;
    anchor_->remove = [](void* list, std::uint64_t id) { static_cast<Event*>(list)->RemoveSubscribed(id); };
  }

  void RemoveSubscribed(std::uint64_t id) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].id == id && entries_[i].invoke != nullptr) {
        RemoveAt(i);
        return;
      }
    }
  }

  bool RemoveLast(const Target& target, Invoker invoke) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& entry = entries_[i];
      if (entry.invoke != invoke || entry.target.object != target.object || entry.target.function != target.function) {
        continue;
      }
      RemoveAt(i);
      return true;
    }
    return false;
  }

  void RemoveAt(std::size_t i) {
    if (raiseDepth_ == 0) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      entries_[i].invoke = nullptr;  // erased after the raise, so running loops keep their places
      hasRemoved_ = true;
    }
    --count_;
  }

  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.invoke == nullptr; });
    hasRemoved_ = false;
  }

  std::vector<Entry> entries_;
  std::shared_ptr<SubscriptionAnchor> anchor_;  // made by the first Subscribe
  std::uint64_t lastId_ = 0;
  int count_ = 0;
  int raiseDepth_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine
