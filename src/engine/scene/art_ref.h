#pragma once

#include <string>
#include <string_view>

#include "engine/render/art_cache.h"

namespace engine {

// Which registered art a component shows, given by id or by name. A name is looked up once, on
// the first draw after it was set, so components can be built before the art is registered and
// a steady frame costs an array index.
class ArtRef {
 public:
  ArtRef() = default;
  explicit ArtRef(ArtId id) : id_(id) {}
  explicit ArtRef(std::string_view name) : name_(name) {}

  // Shows the art registered under this name (looked up at the next draw).
  void Set(std::string_view name);
  // Shows this art; none shows nothing.
  void Set(ArtId id);

  // The art's id, looking the name up when it has not been yet; none when nothing is set or
  // the name is not registered (looked up again on every call until it is).
  ArtId Resolve(const ArtCache& art);
  // True when neither an id nor a name was given.
  bool IsEmpty() const { return id_.IsNone() && name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  ArtId id_{};
  std::string name_;  // empty when set by id
};

}  // namespace engine
