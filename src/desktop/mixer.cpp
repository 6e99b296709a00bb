/*
 * Keeps each channel's volume and pause in a table of its own and pushes them to SDL_mixer through
 * `apply`. Callers count channels from 1 and SDL_mixer from 0, hence the `channel - 1` in its
 * calls. A channel holds either a clip or the one stream, and `play` and `loopStream` call `stop`
 * first to keep it so. Without a device the table still changes, but nothing is played.
 */
#include "desktop/mixer.h"

#include "desktop/hush.h"
#include "engine/core/report.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// The rate at which every sound is baked, so that loading does not resample.
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int forever = -1;

struct Clip : engine::Sound {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
};

Subsystem startAudio()
{
    const Hush hush;
    return Subsystem(SDL_INIT_AUDIO);
}

bool openDevice()
{
    const Hush hush;
    constexpr int noChangesAllowed = 0;
    return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, outputChannels, samplesPerBuffer, nullptr, noChangesAllowed) ==
           0;
}

Mix_Chunk* decode(const std::filesystem::path& file)
{
    const Hush hush;
    return Mix_LoadWAV(file.c_str());
}

void reportUnloadable(const std::filesystem::path& file)
{
    engine::reportFailure(fmt::format("the sound {} cannot be loaded", file.string()));
}

}  // namespace

/// SDL_mixer plays its one stream beside the channels. Here it stands in for one of them.
struct Mixer::Stream {
    int channel;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

// The order of the members matters: `audio` is declared before `hasDevice`, so the subsystem is up
// before a device is opened in it.
Mixer::Mixer(std::filesystem::path resourceFolder)
    : resourceFolder(std::move(resourceFolder)), audio(startAudio()), hasDevice(audio.isRunning() && openDevice())
{
    if (hasDevice)
        Mix_AllocateChannels(channelCount);
}

Mixer::~Mixer()
{
    // Music has to be freed while the device is still open. The subsystem goes last, when `audio`
    // is destroyed after this body.
    stream.reset();
    if (hasDevice)
        Mix_CloseAudio();
    Mix_Quit();
}

// The result has one entry per file, in the same order, with null for one that cannot be decoded.
// Without a device every entry is a clip with no chunk, and nothing is reported.
std::vector<std::unique_ptr<engine::Sound>> Mixer::loadSounds(const std::vector<std::string>& files)
{
    std::vector<std::unique_ptr<engine::Sound>> sounds;
    for (const std::string& file : files) {
        auto clip = std::make_unique<Clip>();
        if (hasDevice) {
            clip->chunk.reset(decode(resourceFolder / file));
            if (!clip->chunk) {
                reportUnloadable(resourceFolder / file);
                clip.reset();
            }
        }
        sounds.push_back(std::move(clip));
    }
    return sounds;
}

void Mixer::play(int channel, const engine::Sound& sound)
{
    if (!hasDevice)
        return;
    stop(channel);
    // `sound` must come from `loadSounds`, as the cast does not check. The last argument counts
    // repeats, so 0 plays it once.
    Mix_PlayChannel(channel - 1, static_cast<const Clip&>(sound).chunk.get(), 0);
    // A channel that has just been started runs, so a suspended mixer must pause it again.
    apply(channel);
}

void Mixer::loopStream(int channel, const std::string& file)
{
    if (!hasDevice)
        return;
    stop(channel);
    stream.reset();
    Mix_Music* music = Mix_LoadMUS((resourceFolder / file).c_str());
    if (music == nullptr) {
        reportUnloadable(resourceFolder / file);
        return;
    }
    stream = std::make_unique<Stream>(Stream{channel, {music, Mix_FreeMusic}});
    apply(channel);  // before it starts too, or its first moment could sound at the last stream's volume
    Mix_PlayMusic(music, forever);
    // Starting the music lifts a pause, so this second call restores it while the mixer is
    // suspended.
    apply(channel);
}

void Mixer::stop(int channel)
{
    stateOf(channel).isPaused = false;
    if (isStreaming(channel))
        stream.reset();
    else if (hasDevice)
        Mix_HaltChannel(channel - 1);
}

void Mixer::pause(int channel)
{
    stateOf(channel).isPaused = true;
    apply(channel);
}

void Mixer::resume(int channel)
{
    stateOf(channel).isPaused = false;
    apply(channel);
}

void Mixer::setVolume(int channel, double volume)
{
    stateOf(channel).volume = std::clamp(volume, 0.0, 1.0);
    apply(channel);
}

void Mixer::setSuspended(bool suspended)
{
    isSuspended = suspended;
    for (int channel = 1; channel <= channelCount; ++channel)
        apply(channel);
}

bool Mixer::isStreaming(int channel) const
{
    return stream && stream->channel == channel;
}

void Mixer::apply(int channel)
{
    if (!hasDevice)
        return;
    // A volume of 0.5 becomes 64 of SDL_mixer's 128.
    const auto volume = static_cast<int>(std::lround(stateOf(channel).volume * MIX_MAX_VOLUME));
    const bool standsStill = isSuspended || stateOf(channel).isPaused;
    Mix_Volume(channel - 1, volume);
    (standsStill ? Mix_Pause : Mix_Resume)(channel - 1);
    // The music has a volume and a pause of its own, so only the channel that it stands in for may
    // set them.
    if (isStreaming(channel)) {
        Mix_VolumeMusic(volume);
        (standsStill ? Mix_PauseMusic : Mix_ResumeMusic)();
    }
}

}  // namespace desktop
