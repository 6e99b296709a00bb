#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A clip that the host holds whole in memory.
class Sound {
public:
    virtual ~Sound() = default;
};

/// Sound output, as a host provides it, on channels numbered from 1. Playing on a busy channel replaces what is
/// playing there. A channel's volume lasts until it is set again.
class Audio {
public:
    static constexpr int channelCount = 12;

    virtual ~Audio() = default;

    /// One sound for each file. A file that cannot be loaded is reported and gives null.
    virtual std::vector<std::unique_ptr<Sound>> loadSounds(const std::vector<std::string>& files) = 0;

    virtual void play(int channel, const Sound& sound) = 0;
    /// Streams a file from its beginning, over and over. Only one stream plays at a time.
    virtual void loopStream(int channel, const std::string& file) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    /// From 0 to 1.
    virtual void setVolume(int channel, double volume) = 0;
};

}  // namespace engine
