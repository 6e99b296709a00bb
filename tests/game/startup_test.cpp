/*
 * Exercises the game from launch to exit against a real save folder and a fake device. The tests
 * cover the first tables written, launches with incomplete, missing or damaged files, the handling
 * of keys and the choice of music by month. Most save tests change files between two launches and
 * then compare the folder, the error output or a loaded value with what went before.
 */
#include "game/data/cipher.h"
#include "support/playthrough.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using nlohmann::json;

// The spelling matters: these stems are joined with prefixes and suffixes to form the expected
// keys of the saved tables.
const std::vector<std::string> heroStems{"Velmo", "Ulmarov", "Trixa",  "Jorina", "Lutko",
                                         "Gremo", "Rolena",  "Seller", "Dravo",  "Olvin"};

class StartUp : public support::Playthrough {
protected:
    /// A saved table, read without any of the game's code.
    json decodedByOpenssl(const std::string& name)
    {
        const support::ScratchFolder work;
        // The file is a JSON string holding base64 text, so the JSON quoting comes off before
        // openssl sees it.
        work.write("base64", json::parse(folder.read(name)).get<std::string>());
        // The decoded bytes start with a 16-byte IV, and the ciphertext follows from byte 17. The
        // key is derived with PBKDF2, so a change to the passphrase, salt, iteration count or
        // cipher in the game makes this fail, just as it would make existing saves unreadable.
        work.write("decode.sh", R"sh(set -e
            cd "$(dirname "$0")"
            openssl base64 -d -A -in base64 -out stored
            key=$(openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt 'pass:Qw!8071mZk&Tp^Lr9*Vx2Nb?Hd6Ya' \
                -kdfopt salt:velmo-saves -kdfopt iter:10000 PBKDF2 | tr -d ':\n')
            iv=$(od -An -v -tx1 -N16 stored | tr -d ' \n')
            tail -c +17 stored | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -out plain)sh");
        EXPECT_EQ(std::system(fmt::format("sh '{}/decode.sh'", work.path.string()).c_str()), 0);
        // Checked on the raw text because the JSON comparison treats 1 and 1.0 as equal.
        EXPECT_THAT(work.read("plain"), Not(HasSubstr("."))) << "every default is a whole number";
        return json::parse(work.read("plain"));
    }

    /// Every write shows in the contents, since each draws a new IV.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files()
    {
        // The write time is kept beside the contents, so comparing two of these maps also reveals
        // a file that was written again.
        std::map<std::string, std::pair<std::string, fs::file_time_type>> found;
        for (const auto& entry : fs::directory_iterator(folder.path))
            found[entry.path().filename()] = {folder.read(entry.path().filename().string()), entry.last_write_time()};
        return found;
    }
};

TEST_F(StartUp, AFirstLaunchSavesFourTablesOfDefaults)
{
    json basics{{"gdprcheckz2", 1},   {"musiconoff", 0},      {"soundsonoff", 0},      {"languagechosen", 0},
                {"enablefortune", 1}, {"keeptimefortune", 0}, {"herochosen", "Velmo"}, {"difficulty", 0}};
    for (const std::string word : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
        basics["anyuse" + word] = 0;

    const std::map<std::string, int> initial{{"runspeed", 10},   {"reloadspeed", 100}, {"maximumhp", 6},
                                             {"damagepower", 1}, {"attackrange", 200}, {"hpregeneration", 1},
                                             {"harvesting", 1},  {"armor", 1},         {"new1power", 0},
                                             {"new2power", 0},   {"new3power", 0}};
    json powers;
    json levels{{"AllBT", 0}, {"diamonds", 0}};
    for (const std::string& hero : heroStems) {
        powers[hero + "XP"] = levels[hero + "BT"] = 0;
        levels[hero] = 1;
        // Each hero gets 11 values with a level apiece plus the XP, 23 keys; ten heroes make the
        // 230 expected below.
        for (const auto& [stat, value] : initial) {
            powers[stat + hero] = value;
            powers[stat + hero + "Level"] = 1;
        }
    }

    json feats;
    for (const char* flag : {"defeat10enemies", "defeat100enemies", "defeat1000enemies", "collect10hearts",
                             "collect100hearts", "collect10diamonds", "collect100diamonds", "collect10xpthunders",
                             "collect100xpthunders", "lose5times", "lose10times", "lose15times"})
        feats[flag] = 0;
    // The zero is a fixed part of the name, so the tenth key is extraachievement010.
    for (int number = 1; number <= 12; ++number)
        feats[fmt::format("extraachievement0{}", number)] = 0;

    launch();
    EXPECT_EQ(files().size(), 4);
    EXPECT_THAT(decodedByOpenssl("basicsdata01.json"), AllOf(SizeIs(18), Eq(basics)));
    EXPECT_THAT(decodedByOpenssl("powerupsdata01.json"), AllOf(SizeIs(230), Eq(powers)));
    EXPECT_THAT(decodedByOpenssl("levelsdata01.json"), AllOf(SizeIs(22), Eq(levels)));
    EXPECT_THAT(decodedByOpenssl("achiesdata01.json"), AllOf(SizeIs(24), Eq(feats)));
}

TEST_F(StartUp, ALaterLaunchWritesAndPrintsNothingEvenIfKeysAreMissing)
{
    launchToMenu();
    // This leaves a single key, and even that has text in place of a number.
    given<Powers>([](Powers& table) { table.parse(R"({"VelmoXP": "lots"})"); });
    // Taken after the table was altered, so that any repair written by the next launch or by
    // quitting shows as a difference.
    const auto before = files();
    internal::CaptureStderr();
    relaunch();
    wait(5s);
    quit();
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_EQ(files(), before);
}

TEST_F(StartUp, AMissingFileIsMadeAgainAlone)
{
    launch();
    fs::remove(folder.path / "levelsdata01.json");
    const auto others = files();
    relaunch();
    // The three other files must keep both contents and write time, and the size of 4 proves that
    // the missing one is back.
    EXPECT_THAT(files(), AllOf(SizeIs(4), IsSupersetOf(others)));
}

TEST_F(StartUp, StoredJsonNestedFarTooDeepIsSetAsideAndPlayGoesOnFromTheLastGoodCopy)
{
    // Deep enough to overflow the stack of anything that walks it level by level.
    const std::string pets = R"("pets": )" + std::string(100'000, '[') + std::string(100'000, ']');
    // The nesting sits inside otherwise valid wrapping. The powers table is enciphered with the
    // right passphrase, so it deciphers properly and the trouble starts only when its JSON is
    // read.
    const std::map<std::string, std::string> damaged{
        {"powerupsdata01.json", '"' + Cipher(settings.savePassphrase).encipher("{" + pets + "}") + '"'},
        {"gamesservice.json", R"({"scores": {}, "snapshots": {}, )" + pets + "}"},
        {"preferences.json", "{" + pets + "}"},
    };
    launch();
    quit();
    // Two saves are needed: the second makes 40 the previous good copy, which is what the game
    // must fall back to once the current file with 50 is damaged.
    given<Powers>("VelmoXP", 40);
    given<Powers>("VelmoXP", 50);
    for (const auto& [name, contents] : damaged)
        folder.write(name, contents);
    settings.secondAdNetworkAppId = "test";

    internal::CaptureStderr();
    launchToMenu();
    const std::string told = internal::GetCapturedStderr();
    for (const auto& [name, contents] : damaged) {
        EXPECT_THAT(told, HasSubstr(name + " cannot be read; it was set aside")) << name;
        // The damaged contents are kept unchanged under a new name.
        EXPECT_EQ(folder.read(name + ".unreadable-1"), contents) << name;
    }
    EXPECT_EQ(saved<Powers>().xp(Hero::velmo), 40);
}

TEST_F(StartUp, ReleasingTheBackKeyAsksBeforeExiting)
{
    launchToMenu();
    // Remembered so that answering No can be shown to restore exactly these buttons; while the
    // question is open, only its own two can be reached.
    const std::vector<std::string> menuButtons = reachableButtons();
    runtime().sendKey({"back", engine::KeyEvent::Phase::down});
    EXPECT_THAT(textsOnScreen(), Not(Contains("Really?")));
    runtime().sendKey({"back", engine::KeyEvent::Phase::up});
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"Exit", "Really?"}));
    EXPECT_THAT(reachableButtons(), ElementsAre("Yes", "No"));

    tap("No");
    EXPECT_FALSE(device.exitRequested);
    EXPECT_EQ(reachableButtons(), menuButtons);

    pressAndReleaseKey("back");
    tap("Yes");
    EXPECT_TRUE(device.exitRequested);
}

TEST_F(StartUp, OnlyThePressOfAVolumeKeyIsLeftToTheSystem)
{
    launch();
    for (const std::string key : {"volumeUp", "volumeDown", "menu", "back", "q"}) {
        // The result tells whether the game handled the key. A volume press gives false, but its
        // release gives true like any other key.
        EXPECT_EQ(runtime().sendKey({key, engine::KeyEvent::Phase::down}), !key.starts_with("volume")) << key;
        EXPECT_TRUE(runtime().sendKey({key, engine::KeyEvent::Phase::up})) << key;
    }
}

TEST_F(StartUp, TheMonthAtLaunchDecidesWhetherTheMusicIsFestive)
{
    using namespace std::chrono;
    const auto isFestive = [&] {
        // The music is started anew for each question, and channel 1 then shows which track was
        // chosen.
        context().audiomodule.menumusic2();
        return audio.channel(1).file == "assets/audio/music/jinglebells.mp3";
    };
    device.date = sys_days(November / 29 / 2026);
    launch();
    // The date moves on while the game is running. A launch in November stays plain in December,
    // and one in December stays festive in January, until the next launch reads the month again.
    device.date = sys_days(December / 2 / 2026);
    EXPECT_FALSE(isFestive());
    relaunch();
    device.date = sys_days(January / 2 / 2027);
    EXPECT_TRUE(isFestive());
    relaunch();
    EXPECT_FALSE(isFestive());
}

}  // namespace
}  // namespace game
