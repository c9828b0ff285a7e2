#include "foundation/scene_setup.h"

// A view made from a table points into it, so the later one goes first.
SceneKeep::~SceneKeep() {
  while (!entries_.empty()) entries_.pop_back();
}
