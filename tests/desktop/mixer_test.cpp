/*
 * Checks the mixer against the state of SDL_mixer itself, with a dummy audio driver in place of a
 * sound card. A channel of the game holds either a clip, which plays on an SDL channel, or the one
 * stream, which plays as SDL's music. The tests start, pause and replace them through the mixer
 * and then ask SDL what can be heard.
 */
#include "desktop/mixer.h"
#include "desktop/paths.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

/// Long enough to be still playing when a test looks.
constexpr const char* track = "assets/audio/music/jinglebells.mp3";

class MixerTest : public testing::Test {
protected:
    // The game counts channels from 1 and SDL from 0. SDL also calls a paused channel playing, so
    // both questions are needed.
    static bool isHeard(int channel) { return Mix_Playing(channel - 1) != 0 && Mix_Paused(channel - 1) == 0; }
    static bool isStreamHeard() { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

    // The driver must be set before the mixer opens its device, and the clip, declared last, is
    // freed before the mixer.
    support::ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    Mixer mixer{resourceFolder()};
    std::unique_ptr<engine::Sound> clip = std::move(mixer.loadSounds({track}).front());
};

TEST_F(MixerTest, ClipsAndTheStreamReplaceEachOtherAndKeepTheChannelsVolume)
{
    mixer.setVolume(12, 0.25);
    mixer.play(12, *clip);
    mixer.loopStream(12, track);
    // Volume and stop on channel 1 must leave the stream alone, because it belongs to channel 12.
    mixer.setVolume(1, 0.5);
    mixer.stop(1);
    EXPECT_FALSE(isHeard(12));
    EXPECT_TRUE(isStreamHeard());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

    mixer.pause(12);
    EXPECT_FALSE(isStreamHeard());
    mixer.play(12, *clip);
    EXPECT_TRUE(isHeard(12));
    // A paused stream would still count as playing, so zero shows that the clip really ended it.
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(Mix_Volume(11, -1), MIX_MAX_VOLUME / 4);
}

TEST_F(MixerTest, WhatTheGamePausedStaysPausedAfterASuspension)
{
    mixer.loopStream(1, track);
    mixer.play(2, *clip);
    // Paused by the game before the suspension, so the end of the suspension wakes channel 2 but
    // leaves this one to resume().
    mixer.pause(1);

    mixer.setSuspended(true);
    EXPECT_FALSE(isHeard(2));
    mixer.setSuspended(false);
    EXPECT_TRUE(isHeard(2));
    EXPECT_FALSE(isStreamHeard());
    mixer.resume(1);
    EXPECT_TRUE(isStreamHeard());
}

TEST_F(MixerTest, ABrokenOrMissingSoundIsReported)
{
    const support::ScratchFolder folder;
    folder.write("broken.mp3", "ID3 and then nothing like a sound");
    testing::internal::CaptureStderr();
    // A sound that fails leaves a null in its own place, so results still line up with the paths.
    EXPECT_THAT(mixer.loadSounds({folder.path / "broken.mp3", "assets/audio/sfx/xp.mp3"}),
                testing::ElementsAre(testing::IsNull(), testing::NotNull()));
    mixer.loopStream(1, "gone.mp3");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*broken.mp3[^\n]*\n[^\n]*gone.mp3[^\n]*\n"));
}

TEST(MixerWithoutADevice, TakesEveryCallInSilence)
{
    // SDL has no driver of this name, so no device opens; loading must still yield sounds that
    // play() accepts.
    const support::ScopedVariable driver("SDL_AUDIODRIVER", "none");
    testing::internal::CaptureStderr();
    Mixer mixer(resourceFolder());
    const auto sounds = mixer.loadSounds({track});
    ASSERT_TRUE(sounds.front());
    mixer.play(2, *sounds.front());
    mixer.loopStream(1, track);
    mixer.setSuspended(true);
    mixer.stop(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace desktop
