#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/object_ref.h"

namespace engine {

class Component;
class GameObject;

namespace alive_detail {
ObjectRef RefOf(const GameObject& object);
ObjectRef RefOf(const Component& component);
// True while the object lives and has not been marked for destruction.
bool IsAlive(ObjectRef ref);

template <class T>
concept SceneTarget = std::same_as<std::remove_cv_t<T>, GameObject> || std::derived_from<std::remove_cv_t<T>, Component>;
}  // namespace alive_detail

// A deferred callback that remembers its scene objects by reference and runs only while every one
// of them is alive, receiving them as references. Made by IfAlive.
template <class Callback, alive_detail::SceneTarget... Targets>
class IfAliveCall {
 public:
  IfAliveCall(Callback callback, Targets&... targets)
      : callback_(std::move(callback)), refs_{alive_detail::RefOf(targets)...}, targets_{&targets...} {}

  // Extra arguments are passed on after the targets.
  template <class... Args>
  void operator()(Args&&... args) const {
    for (const ObjectRef ref : refs_) {
      if (!alive_detail::IsAlive(ref)) return;
    }
    std::apply([&](Targets*... targets) { callback_(*targets..., std::forward<Args>(args)...); }, targets_);
  }

 private:
  Callback callback_;
  std::array<ObjectRef, sizeof...(Targets)> refs_;
  std::tuple<Targets*...> targets_;
};

// Wraps the last argument, a callback, so that it runs only if the scene objects before it (game
// objects or components) are all still alive when it is called, an object marked for destruction
// counting as gone. The callback receives them first:
//   tweens.Move(piece, end, 0.1f).OnComplete(engine::IfAlive(*this, target, [](Board& board, Node& target) {...}));
// Nothing else in the callback's captures is checked: capture the objects through IfAlive instead
// of by pointer or reference.
template <class... Args>
auto IfAlive(Args&&... args) {
  constexpr std::size_t last = sizeof...(Args) - 1;
  static_assert(last >= 1, "IfAlive takes at least one object and then the callback");
  using All = std::tuple<Args&&...>;
  All all{std::forward<Args>(args)...};
  return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
    static_assert((std::is_lvalue_reference_v<std::tuple_element_t<Index, std::tuple<Args...>>> && ...),
                  "the objects are kept by reference: pass them as lvalues");
    using Callback = std::decay_t<std::tuple_element_t<last, std::tuple<Args...>>>;
    return IfAliveCall<Callback, std::remove_reference_t<std::tuple_element_t<Index, std::tuple<Args...>>>...>(
        std::forward<std::tuple_element_t<last, All>>(std::get<last>(all)), std::get<Index>(all)...);
  }(std::make_index_sequence<last>{});
}

}  // namespace engine
