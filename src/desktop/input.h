#pragma once

#include "desktop/window.h"
#include "engine/runtime.h"

union SDL_Event;

namespace desktop {

/// Hands the runtime the touch or the key that an event stands for, if any. The left mouse button is one more finger,
/// and Escape is the back key.
void forwardInput(const SDL_Event& event, const Window& window, engine::Runtime& runtime);

}  // namespace desktop
