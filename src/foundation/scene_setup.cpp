#include "foundation/scene_setup.h"

#include "engine/settings.h"

// A view made from a table points into it, so the later one goes first.
SceneKeep::~SceneKeep() {
  while (!entries_.empty()) entries_.pop_back();
}

const engine::Settings& SceneSetup::settings() const {
  static const engine::Settings none;
  return settings_.settings != nullptr ? *settings_.settings : none;
}
