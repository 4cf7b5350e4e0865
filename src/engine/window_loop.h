#pragma once

namespace vantor {

class Engine;
class Window;

/// Steps and draws the engine in real time, until the player or the game ends it with a proper
/// quit.
void RunInWindow(Engine& engine, Window& window);

}  // namespace vantor
