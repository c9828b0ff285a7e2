#pragma once

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace app {

// Hands the window's events of one frame to the engine: the left button (or a finger) as the
// pointer, backgrounding as the application pause. False when the window was closed.
bool ForwardWindowEvents(engine::Window& window, engine::Engine& engine);

}  // namespace app
