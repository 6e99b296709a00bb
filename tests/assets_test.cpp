/*
 * Decodes the pictures and sounds that ship with the game, using SDL_image and SDL_mixer on the
 * files in the resource folder. Still pictures are listed by hand below, while the sheets and
 * sounds are gathered from the game's own tables and from what `AudioModule` asks of a fake audio.
 * A sheet must also have the size that its layout states, and a sound must be loud enough,
 * unclipped and unique.
 */
#include "desktop/paths.h"
#include "game/data/bosses.h"
#include "game/modules/audiomodule.h"
#include "game/settings.h"
#include "game/spritesheets/layouts.h"
#include "support/fake_host.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace game {
namespace {

/// By folder.
const std::map<std::string, std::vector<std::string>> stillPictures{
    {"",
     {"bubble", "bush_1", "bush_2", "bush_3", "cloud", "decor_1", "diamond", "dot", "fireball", "heart", "lake", "land",
      "landel", "lander", "stone", "stonev", "weapons", "xp"}},
    {"bosses/",
     {"bossblue", "bossbrown", "bosscat", "bossdog", "bossgray", "bosspink", "bosstrainone", "bosstraintwo",
      "bosswhite", "bossyellow"}},
    {"flags/", {"englandflag", "greeceflag", "russiaflag", "spainflag"}},
    {"gestures/", {"handgesture2"}},
    {"gui/",
     {"bar_4", "bg_bar", "button_pause", "button_plus", "button_plus_over", "heart", "santahat", "table", "xp"}},
    {"heross/", {"dravo", "gremo1234", "jorina", "lutko", "olvin", "rolena", "seller", "trixa", "ulmarov", "velmo"}},
    {"menu/",
     {"adcontinueBtn",
      "button_left",
      "button_left_over",
      "button_music",
      "button_music_off",
      "button_music_off_over",
      "button_music_over",
      "button_play",
      "button_play_over",
      "button_settings",
      "button_settings_over",
      "button_sound",
      "button_sound_off",
      "button_sound_off_over",
      "button_sound_over",
      "continueafteradBtn",
      "gemblue",
      "general_button",
      "heart",
      "menuBGpart01",
      "menuBGpart02",
      "menuBGpart03",
      "menuBGpart04",
      "menuLandBG",
      "rope",
      "star",
      "velmologo"}},
    {"moregames/", {"game2"}},
};

using Picture = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Null if the file is missing or cannot be decoded.
Picture decodePicture(const std::string& file)
{
    return {IMG_Load((desktop::resourceFolder() / file).c_str()), SDL_FreeSurface};
}

/// Empty if the file cannot be decoded.
std::vector<Sint16> decodeSound(const std::string& file)
{
    // SDL_mixer converts what it loads to the format of the open device. A device with 16-bit
    // samples must therefore be open before this is called, or the cast below would not fit the
    // data.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV((desktop::resourceFolder() / file).c_str()), Mix_FreeChunk);
    if (!chunk)
        return {};
    // `alen` counts bytes, so 8 bytes are 4 samples. The samples are copied out, since the chunk
    // is freed on return.
    const std::span samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    return {samples.begin(), samples.end()};
}

TEST(Assets, EveryStillPictureDecodes)
{
    for (const auto& [folder, names] : stillPictures)
        for (const std::string& name : names)
            EXPECT_TRUE(decodePicture("assets/images/" + folder + name + ".png")) << folder << name;
}

TEST(Assets, EverySheetDecodesAtTheSizeOfItsLayout)
{
    // A set, so that a sheet named by several entries is checked and counted once.
    std::set<std::string> sheets;
    for (const HeroInfo& hero : heroes)
        sheets.insert(hero.sheetPath());
    for (const BossInfo& boss : bosses)
        sheets.insert(enemySheetPath(boss.sheet));
    for (const std::string family : {"ent", "mage", "orc", "skull"})
        for (const char* variant : {"one", "two", "three"})
            sheets.insert(enemySheetPath(family + variant));
    // The four families in three variants make 12 sheets, so the heroes and bosses must add 20
    // others.
    EXPECT_EQ(sheets.size(), 32);

    for (const std::string& path : sheets) {
        const Picture picture = decodePicture(path + ".png");
        const engine::SheetLayout& layout = spriteLayout(path).getSheet();
        // A picture that did not decode counts as 0 by 0, so it fails the comparison and the loop
        // goes on to the next sheet.
        EXPECT_EQ(picture ? std::pair(picture->w, picture->h) : std::pair(0, 0),
                  std::pair(layout.contentWidth, layout.contentHeight))
            << path;
    }
}

TEST(Assets, EverySoundDecodesAndNoneIsSilentClippedOrRepeated)
{
    support::FakeAudio audio;
    engine::Random random;
    AudioModule sounds(audio, random, /*celebrateOn=*/true);
    // Called so that whatever the two music methods load or play joins the list of files.
    sounds.menumusic();
    sounds.menumusic2();
    std::vector<std::string> files = audio.loaded;
    files.insert(files.end(), audio.played.begin(), audio.played.end());
    EXPECT_EQ(files.size(), 360);

    // The dummy driver needs no sound card, and the override priority wins over an
    // `SDL_AUDIODRIVER` in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The final 0 allows the device no other format than the one asked for, on which `decodeSound`
    // relies.
    ASSERT_EQ(Mix_OpenAudioDevice(44'100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    std::map<std::vector<Sint16>, std::string> heard;
    for (const std::string& file : files) {
        std::vector<Sint16> samples = decodeSound(file);
        int peak = 0;
        // As an int, the lowest sample, -32768, has an absolute value that fits. It comes out as
        // 32768 and counts as clipped.
        for (const int sample : samples)
            peak = std::max(peak, std::abs(sample));
        // The bound is 32767 / 20 = 1638. A file that did not decode has no samples, keeps a peak
        // of 0 and fails here.
        EXPECT_GT(peak, SDL_MAX_SINT16 / 20) << file;
        EXPECT_LT(peak, SDL_MAX_SINT16) << file;
        // `emplace` keeps an entry that is already there, so on a repeat `first` points to the
        // earlier file with the same samples.
        const auto [first, isNew] = heard.emplace(std::move(samples), file);
        EXPECT_TRUE(isNew) << file << " sounds the same as " << first->second;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(Assets, ThePrivacyPageShipsWhereTheDefaultSettingPoints)
{
    // A default-made `Settings` holds the path, so renaming the page without changing the default
    // fails here.
    EXPECT_TRUE(std::filesystem::is_regular_file(desktop::resourceFolder() / Settings().privacyPolicyUrl));
}

}  // namespace
}  // namespace game
