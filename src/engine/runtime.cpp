/*
 * Wires the engine's parts together and advances them in a fixed order.
 */
#include "engine/runtime.h"

namespace engine {

Runtime::Runtime(Graphics& graphics, Audio& audio, Device& device, std::filesystem::path documentsFolder)
    : audio(audio),
      device(device),
      documents(std::move(documentsFolder)),
      stage(graphics, timers, graveyard, device.displayMetrics().screen)
{}

Runtime::~Runtime()
{
    // A scene's destructor removes its groups from the stage, so buried scenes must go before the
    // stage does.
    scenes.removeAll();
}

void Runtime::step()
{
    timers.step();
    stage.transitions.step();
    enterFrame.send();
    physicsStep.send();
}

bool Runtime::sendKey(KeyEvent event)
{
    keys.send(event);
    return event.consumed;
}

}  // namespace engine
