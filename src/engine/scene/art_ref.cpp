/*
 * Setting a name clears the id and the reverse, so Resolve never returns a stale id.
 */
#include "engine/scene/art_ref.h"

namespace engine {

void ArtRef::Set(std::string_view name) {
  name_.assign(name);
  id_ = {};
}

void ArtRef::Set(ArtId id) {
  name_.clear();
  id_ = id;
}

ArtId ArtRef::Resolve(const ArtCache& art) {
  if (id_.IsNone() && !name_.empty()) id_ = art.Find(name_);
  return id_;
}

}  // namespace engine
