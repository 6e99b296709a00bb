/*
 * Carries the player's music and sound choices over to the audio channels. A choice that is still
 * `unknown` leaves its channels as they are.
 */
#include "game/scenes/audio_switches.h"

#include "game/modules/audiomodule.h"

namespace game {

void applyAudioSwitches(engine::Audio& audio, const Basics& basics)
{
    if (basics.music() == Switch::on)
        audio.resume(AudioModule::musicChannel);
    else if (basics.music() == Switch::off)
        audio.pause(AudioModule::musicChannel);

    if (basics.sounds() == Switch::unknown)
        return;
    // Skips the music channel, whose volume belongs to the track.
    for (int channel = AudioModule::musicChannel + 1; channel <= engine::Audio::channelCount; ++channel)
        audio.setVolume(channel, basics.sounds() == Switch::on ? 1 : 0);
}

}  // namespace game
