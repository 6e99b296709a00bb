#pragma once

#include "desktop/sdl.h"
#include "engine/host/audio.h"

#include <array>
#include <filesystem>

namespace desktop {

/// Sound through SDL_mixer, of which a process can have one at a time. Without an audio device it takes every call and
/// stays silent.
class Mixer : public engine::Audio {
public:
    explicit Mixer(std::filesystem::path resourceFolder);
    ~Mixer() override;

    std::vector<std::unique_ptr<engine::Sound>> loadSounds(const std::vector<std::string>& files) override;

    void play(int channel, const engine::Sound& sound) override;
    void loopStream(int channel, const std::string& file) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, double volume) override;

    /// Holds every channel still. Afterwards those that the game has paused stay paused.
    void setSuspended(bool suspended);

private:
    struct Channel {
        double volume = 1;
        bool isPaused = false;
    };
    struct Stream;

    Channel& stateOf(int channel) { return channels.at(static_cast<std::size_t>(channel - 1)); }
    bool isStreaming(int channel) const;
    /// Brings SDL_mixer in line with the channel's state.
    void apply(int channel);

    std::filesystem::path resourceFolder;
    Subsystem audio;
    bool hasDevice;
    bool isSuspended = false;
    std::array<Channel, channelCount> channels{};
    std::unique_ptr<Stream> stream;
};

}  // namespace desktop
