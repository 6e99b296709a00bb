#pragma once

#include "engine/core/random.h"
#include "engine/host/audio.h"
#include "game/data/language.h"
#include "game/data/voices.h"

#include <map>

namespace game {

/// Every sound of the game, each on its own fixed channel. The effects and the heroes' lines are all loaded when it is
/// made; only music is streamed. It knows nothing of the player's switches, which the screens apply to the channels.
class AudioModule {
public:
    static constexpr int musicChannel = 1;

    AudioModule(engine::Audio& audio, engine::Random& random, bool celebrateOn);

    void clicksound();
    void nosound();
    void throwsound();
    void levelclear();
    void pickupdiamond();
    void pickupheart();
    void pickupxp();
    void hurt();

    /// One of the hero's takes of a line, in the voice set of the language. Spanish has no set, and is silent.
    void speak(LineKind kind, Hero hero, Language language);

    /// Starts the menu track from its beginning.
    void menumusic();
    /// The same, but in December it is the festive track.
    void menumusic2();

    // For screens yet to come. Their tracks do not ship.
    void levelmusic();
    void intromusic();
    void itemsmusic();
    void storemusic();
    void settingsmusic();

    /// Stops everything but the music.
    void stopall();

private:
    void play(int channel, const std::string& file);
    void playMusic(const std::string& file, double volume);

    engine::Audio& audio;
    engine::Random& random;
    bool celebrateOn;
    std::map<std::string, std::unique_ptr<engine::Sound>> bank;
};

}  // namespace game
