#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The object a member handler is called on, as the member's own class, so that adding from a
  // derived class and removing from the base still match.
  template <auto Member>
  using ObjectOf = typename event_detail::MemberOf<decltype(Member)>::Class;

  // Adds object->*Member, e.g. Add<&Hud::OnCoins>(this).
  template <auto Member>
  void Add(ObjectOf<Member>* object) {
    Append({{object, nullptr, nullptr}, &CallMember<Member>, nullptr});
  }
  // Removes the last entry of object->*Member; false when there is none.
  template <auto Member>
  bool Remove(ObjectOf<Member>* object) {
    return RemoveLast({object, nullptr, nullptr}, &CallMember<Member>);
  }

  // Adds a free function.
  void Add(Function function) { Append({{nullptr, function, nullptr}, &CallFunction, nullptr}); }
  // Removes the last entry of that free function; false when there is none.
  bool Remove(Function function) { return RemoveLast({nullptr, function, nullptr}, &CallFunction); }

  // Adds any callable under an owner key (usually the listener's this), since lambdas cannot be
  // compared; allocates once here, never when raised.
  template <typename Handler>
  void Add(const void* owner, Handler&& handler) {
    auto stored = std::make_unique<Stored>(std::forward<Handler>(handler));
    const Stored* callable = stored.get();
    Append({{owner, nullptr, callable}, &CallStored, std::move(stored)});
  }
  // Removes the last callable added under owner; false when there is none.
  bool Remove(const void* owner) { return RemoveLast({owner, nullptr, nullptr}, &CallStored); }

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

  void Append(Entry entry) {
    entries_.push_back(std::move(entry));
    ++count_;
  }

  bool RemoveLast(const Target& target, Invoker invoke) {
    for (std::size_t i = entries_.size(); i-- > 0;) {
      Entry& entry = entries_[i];
      if (entry.invoke != invoke || entry.target.object != target.object || entry.target.function != target.function) {
        continue;
      }
      if (raiseDepth_ == 0) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        entry.invoke = nullptr;  // erased after the raise, so running loops keep their places
        hasRemoved_ = true;
      }
      --count_;
      return true;
    }
    return false;
  }

  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.invoke == nullptr; });
    hasRemoved_ = false;
  }

  std::vector<Entry> entries_;
  int count_ = 0;
  int raiseDepth_ = 0;
  bool hasRemoved_ = false;
};

}  // namespace engine
