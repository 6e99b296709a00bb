/*
 * Checks which files the audio module plays, and on which channels, by reading what a fake audio
 * device recorded. Spoken lines are picked at random, so the fixture repeats a request and
 * collects the distinct files. The other tests make one call or a short series and then inspect
 * the channels.
 */
#include "game/modules/audiomodule.h"
#include "support/fake_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using namespace testing;

class SoundBank : public Test {
protected:
    /// The files heard when the line is spoken over and over.
    std::set<std::string> takesOf(LineKind kind, Hero hero, Language language)
    {
        // Without clearing, files from earlier requests would count as takes of this one. A
        // hundred tries make a gap unlikely: of three equally likely takes, a given one stays
        // unheard with a chance of (2/3)^100, about 2e-18.
        audio.played.clear();
        for (int i = 0; i < 100; ++i)
            sounds.speak(kind, hero, language);
        return {audio.played.begin(), audio.played.end()};
    }

    // The device and the random source are declared before the module, because members are built
    // in this order and its constructor receives both.
    support::FakeAudio audio;
    engine::Random random;
    AudioModule sounds{audio, random, /*celebrateOn=*/true};
};

TEST_F(SoundBank, EveryTakeIsLoadedOnceAtTheStartAndCanBeHeard)
{
    std::set<std::string> heard;
    std::map<Language, std::size_t> byLanguage;
    std::vector<std::size_t> byHero(heroes.size());
    std::vector<std::size_t> byKind(lineKinds.size());
    for (const HeroInfo& hero : heroes)
        for (const LineKind kind : lineKinds)
            for (int code = 0; code <= 4; ++code) {
                std::set<std::string> takes = takesOf(kind, hero.hero, Language{code});
                // Adding a size of 0 still creates the map entry, which is why the languages
                // without lines show up below as pairs with 0.
                byLanguage[Language{code}] += takes.size();
                byHero[static_cast<std::size_t>(hero.hero)] += takes.size();
                byKind[static_cast<std::size_t>(kind)] += takes.size();
                // The sizes are taken before this merge, which moves the elements out of the set.
                heard.merge(takes);
            }

    using enum Language;
    EXPECT_THAT(byLanguage, ElementsAre(Pair(unchosen, 0), Pair(greek, 112), Pair(english, 113), Pair(russian, 126),
                                        Pair(spanish, 0)));
    EXPECT_THAT(byHero, ElementsAre(35, 40, 18, 35, 21, 42, 44, 28, 51, 37));
    EXPECT_THAT(byKind, ElementsAre(62, 75, 75, 68, 71));
    // Each of the three tallies adds up to 351, one more than the distinct files, so one file
    // serves two combinations. The loaded files are eight more again, as many as the effects in
    // EachEffectHasItsChannel.
    EXPECT_EQ(heard.size(), 350);
    EXPECT_EQ(audio.loaded.size(), 358);
}

TEST_F(SoundBank, TheLanguagePicksTheFolderOfALine)
{
    // The language folder depends on the hero too: Gremo's Greek line lies in one, Jorina's does
    // not.
    const std::string voices = "assets/audio/voices/";
    EXPECT_THAT(
        takesOf(LineKind::bossiscoming, Hero::velmo, Language::russian),
        ElementsAre(voices + "velmo/velmo boss is coming 01.mp3", voices + "velmo/velmo boss is coming 02.mp3"));
    EXPECT_THAT(takesOf(LineKind::gamestarts, Hero::trixa, Language::english),
                ElementsAre(voices + "trixa/english/trixa game starts 01.mp3"));
    EXPECT_THAT(takesOf(LineKind::levelcompleted, Hero::gremo, Language::greek),
                Contains(voices + "gremo/greek/gremo level completed 03.mp3"));
    EXPECT_THAT(takesOf(LineKind::sayname, Hero::jorina, Language::greek),
                ElementsAre(voices + "jorina/jorina say name 01.mp3"));
}

TEST_F(SoundBank, EachEffectHasItsChannel)
{
    const std::vector<std::tuple<void (AudioModule::*)(), int, std::string>> effects{
        {&AudioModule::clicksound, 2, "touch1"},     {&AudioModule::nosound, 2, "no"},
        {&AudioModule::throwsound, 6, "throw"},      {&AudioModule::levelclear, 8, "levelclear"},
        {&AudioModule::pickupdiamond, 9, "diamond"}, {&AudioModule::pickupheart, 10, "heartbeat"},
        {&AudioModule::pickupxp, 11, "xp"},          {&AudioModule::hurt, 12, "hurt"}};
    for (const auto& [play, channel, name] : effects) {
        (sounds.*play)();
        // Read straight after the call, since the first two effects share channel 2 and the later
        // one replaces the earlier.
        EXPECT_EQ(audio.channel(channel).file, "assets/audio/sfx/" + name + ".mp3");
    }
}

TEST_F(SoundBank, ALineCutsTheLastOneButABossLineIsSpokenAlongside)
{
    // The expected result relies on the order of lineKinds, where losing must be the last kind
    // apart from the boss line.
    for (const LineKind kind : lineKinds)
        sounds.speak(kind, Hero::lutko, Language::english);
    EXPECT_THAT(audio.channel(7).file, HasSubstr("lutko lose"));
    EXPECT_THAT(audio.channel(5).file, HasSubstr("lutko boss is coming"));
}

TEST_F(SoundBank, StopallSparesTheMusicAndTheVolumes)
{
    sounds.menumusic();
    // Volume 0 is set beforehand so that a stop which restored some other volume would be noticed.
    for (int channel = 2; channel <= 12; ++channel)
        audio.channel(channel) = {.file = "something", .volume = 0};
    sounds.stopall();

    EXPECT_THAT(audio.channel(1), FieldsAre("assets/audio/music/MossfenNightShade.mp3", false, 0.1));
    for (int channel = 2; channel <= 12; ++channel)
        EXPECT_THAT(audio.channel(channel), FieldsAre("", false, 0)) << channel;
}

}  // namespace
}  // namespace game
