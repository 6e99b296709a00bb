/*
 * Turns game events into sounds on fixed channels. The constructor loads a bank keyed by file
 * path; effects and spoken lines go through `play`, which looks the path up there, while music
 * goes through `playMusic`, which streams it and bypasses the bank. Paths are built by
 * `effectFile` and `voiceFile` both when loading and when playing, so the two sides have to agree.
 */
#include "game/modules/audiomodule.h"

#include <set>

namespace game {
namespace {

enum Channel {
    buttons = 2,
    bossLines = 5,
    hit = 6,
    lines = 7,
    fanfare = 8,
    diamond = 9,
    heart = 10,
    xp = 11,
    pain = 12
};

constexpr double menuVolume = 0.1;
constexpr double otherMusicVolume = 0.5;

std::string effectFile(const std::string& key)
{
    return "assets/audio/sfx/" + key + ".mp3";
}

std::vector<std::string> bankFiles()
{
    // A set, so a path that comes up twice is loaded once.
    std::set<std::string> files;
    // An effect played below has to be listed here, because `play` looks it up with `at`, which
    // throws for a path that was not put in the bank.
    for (const char* key : {"throw", "touch1", "levelclear", "diamond", "heartbeat", "xp", "hurt", "no"})
        files.insert(effectFile(key));
    for (const HeroInfo& hero : heroes)
        for (const VoiceSet set : voiceSets)
            for (const LineKind kind : lineKinds)
                for (int take = 1; take <= takeCount(hero.hero, kind, set); ++take)
                    files.insert(voiceFile(hero.hero, kind, set, take));
    return {files.begin(), files.end()};
}

// A language that falls to the default, such as `unchosen`, has no voice set, and `speak` then
// plays nothing.
std::optional<VoiceSet> voiceSetOf(Language language)
{
    switch (language) {
    case Language::greek:
        return VoiceSet::greek;
    case Language::english:
        return VoiceSet::english;
    case Language::russian:
        return VoiceSet::base;
    default:
        return std::nullopt;
    }
}

}  // namespace

AudioModule::AudioModule(engine::Audio& audio, engine::Random& random, bool celebrateOn)
    : audio(audio), random(random), celebrateOn(celebrateOn)
{
    // Sound `i` is stored under path `i`, so the list must stay in the same order between the
    // loading and the loop.
    const std::vector<std::string> files = bankFiles();
    std::vector<std::unique_ptr<engine::Sound>> sounds = audio.loadSounds(files);
    for (std::size_t i = 0; i < files.size(); ++i)
        bank[files[i]] = std::move(sounds[i]);
}

void AudioModule::clicksound()
{
    play(buttons, effectFile("touch1"));
}

void AudioModule::nosound()
{
    play(buttons, effectFile("no"));
}

void AudioModule::throwsound()
{
    play(hit, effectFile("throw"));
}

void AudioModule::levelclear()
{
    play(fanfare, effectFile("levelclear"));
}

void AudioModule::pickupdiamond()
{
    play(diamond, effectFile("diamond"));
}

void AudioModule::pickupheart()
{
    play(heart, effectFile("heartbeat"));
}

void AudioModule::pickupxp()
{
    play(xp, effectFile("xp"));
}

void AudioModule::hurt()
{
    play(pain, effectFile("hurt"));
}

void AudioModule::speak(LineKind kind, Hero hero, Language language)
{
    if (const std::optional<VoiceSet> set = voiceSetOf(language)) {
        // Takes count from 1, as in `bankFiles`, so the path drawn here is one that was loaded.
        const int take = random.between(1, takeCount(hero, kind, *set));
        // The line that announces a boss has its own channel, so it does not compete with the
        // other lines for one.
        play(kind == LineKind::bossiscoming ? bossLines : lines, voiceFile(hero, kind, *set, take));
    }
}

void AudioModule::menumusic()
{
    playMusic("assets/audio/music/MossfenNightShade.mp3", menuVolume);
}

void AudioModule::menumusic2()
{
    // The flag is fixed at construction, so a change of month while the game runs does not switch
    // the track.
    if (celebrateOn)
        playMusic("assets/audio/music/jinglebells.mp3", menuVolume);
    else
        menumusic();
}

void AudioModule::levelmusic()
{
    playMusic("audio/music/level.mp3", otherMusicVolume);
}

void AudioModule::intromusic()
{
    playMusic("audio/music/intro.mp3", otherMusicVolume);
}

void AudioModule::itemsmusic()
{
    playMusic("audio/music/items.mp3", otherMusicVolume);
}

void AudioModule::storemusic()
{
    playMusic("audio/music/store.mp3", otherMusicVolume);
}

void AudioModule::settingsmusic()
{
    storemusic();
}

void AudioModule::stopall()
{
    // Begins at channel 2, one past the music, and includes the last channel.
    for (int channel = musicChannel + 1; channel <= engine::Audio::channelCount; ++channel)
        audio.stop(channel);
}

void AudioModule::play(int channel, const std::string& file)
{
    // A bank entry may hold a null pointer, in which case the sound is skipped.
    if (const auto& sound = bank.at(file))
        audio.play(channel, *sound);
}

void AudioModule::playMusic(const std::string& file, double volume)
{
    // Set before the stream starts, so a menu track at 0.1 does not open at the 0.5 of the track
    // before it.
    audio.setVolume(musicChannel, volume);
    audio.loopStream(musicChannel, file);
}

}  // namespace game
