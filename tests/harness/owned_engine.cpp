/*
 * Defines the constructor and destructor here, where Engine is complete, because unique_ptr needs
 * that to delete it.
 */
#include "harness/owned_engine.h"

#include <utility>

#include "engine/engine.h"

namespace engine::test_support {

OwnedEngine::OwnedEngine(EngineServices services) : engine_(std::make_unique<Engine>(std::move(services))) {}

OwnedEngine::~OwnedEngine() = default;

}  // namespace engine::test_support
