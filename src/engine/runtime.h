#pragma once

#include "engine/core/random.h"
#include "engine/documents.h"
#include "engine/host/audio.h"
#include "engine/host/device.h"
#include "engine/preferences.h"
#include "engine/scenes.h"

namespace engine {

struct KeyEvent {
    enum class Phase { down, up };

    std::string name;  ///< such as "back", "volumeUp", "left", "space" or "a"
    Phase phase;
    bool consumed = false;  ///< set by a listener to keep the key from the system
};

enum class SystemEvent { applicationStart, applicationResume, resize };

/// The running engine, which a game is built on. A host feeds it input, and decides when it steps and when it draws.
class Runtime {
public:
    Runtime(Graphics& graphics, Audio& audio, Device& device, std::filesystem::path documentsFolder);
    ~Runtime();

    /// Advances the game by 1/60 s: timers, then transitions, then frame listeners, then physics.
    void step();
    /// Returns whether the game consumed the key.
    bool sendKey(KeyEvent event);

    Audio& audio;
    Device& device;
    Documents documents;
    Preferences preferences{documents};
    Random random;

    Graveyard graveyard;
    Timers timers{graveyard};
    Signal<> enterFrame{graveyard};
    Signal<> physicsStep{graveyard};
    Signal<KeyEvent&> keys{graveyard};
    Signal<SystemEvent> systemEvents{graveyard};

    Stage stage;
    SceneManager scenes{graveyard};
};

}  // namespace engine
