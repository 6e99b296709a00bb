// To play other games than the usual few:
//     VELMO_SEEDS=100-119 VELMO_MINUTES=30 build/sanitize/velmo_tests --gtest_filter='*RandomPlayer*'

#include "game/classes/controls.h"
#include "support/playthrough.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using namespace support;
using engine::Button;

/// VELMO_SEEDS is one seed, or the first and the last with a hyphen between them.
std::vector<int> seeds()
{
    const char* chosen = std::getenv("VELMO_SEEDS");
    const std::string range = chosen != nullptr ? chosen : "1-4";
    // Without a hyphen, find gives npos, and adding 1 wraps that to 0, so the whole text is read
    // and a single seed is both first and last. For "100-119" the hyphen is at 3, and the text
    // from 4 on gives 119.
    const int last = std::stoi(range.substr(range.find('-') + 1));
    std::vector<int> all;
    // Here stoi stops at the hyphen and gives the first seed. A last seed below the first leaves
    // the list empty.
    for (int seed = std::stoi(range); seed <= last; ++seed)
        all.push_back(seed);
    return all;
}

// Counted in the game's own time, not in that of the machine, and in whole minutes.
Millis leastPlayingTime()
{
    const char* chosen = std::getenv("VELMO_MINUTES");
    return std::chrono::minutes(chosen != nullptr ? std::stoi(chosen) : 30);
}

/// Nothing leads to the shop or the splash.
std::set<std::string> reachableScenes()
{
    // Eleven plain scenes and three consent screens in four languages make 23. The names have to
    // match what scene() returns, or they would never be struck off as seen.
    std::set<std::string> names;
    for (const char* name : {"language", "menu", "kindofgame", "heroes", "powers", "leaderboards", "achievements",
                             "bosses", "settings", "gamelevels", "gamesurvivor"})
        names.insert(fmt::format("scenes/{}", name));
    for (const char* name : {"check", "yes", "no"})
        for (const char language : {'A', 'E', 'R', 'S'})
            names.insert(fmt::format("scenes/gdpr/gdpr{}{}", name, language));
    return names;
}

/// Collects what is written to `stderr`. It leaves the file descriptor alone, or a sanitizer's report would be lost.
class Complaints {
public:
    // Replaces the stderr pointer of the C library, so text written through it lands in memory,
    // while anything written straight to the descriptor still gets out.
    Complaints() : original(std::exchange(stderr, open_memstream(&buffer, &size))) {}
    Complaints(const Complaints&) = delete;
    Complaints& operator=(const Complaints&) = delete;
    ~Complaints()
    {
        // Closing comes before freeing, because the stream may still write to the buffer until
        // then. The buffer itself belongs to the caller of open_memstream.
        std::fclose(std::exchange(stderr, original));
        std::free(buffer);
    }

    std::string text() const
    {
        // The buffer and the size are brought up to date by a flush or a close, and may be stale
        // before that.
        std::fflush(stderr);
        return {buffer, size};
    }

private:
    // These two must stay declared before the stream pointer. Members are initialised in this
    // order, and a later nullptr would wipe out what open_memstream had stored.
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* original;
};

// A player whose whim comes from the seed that is the test's parameter. SetUp turns the seed into
// a device, settings and perhaps old saves, and makeAMove then picks one weighted move after
// another. Moves let time go by through pass or playASpell, which call afterStep to count the
// step, strike off the scene and now and then check the rules.
class RandomPlayer : public Playthrough, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        const auto seed = static_cast<std::size_t>(GetParam());
        // Comes before the first draw. Adding, removing or reordering draws gives each seed a
        // different game.
        random.seed(seed);
        constexpr std::array<Vec2, 5> windows{{{1280, 720}, {1024, 768}, {2400, 1080}, {720, 1280}, {960, 640}}};
        // Seeds 1 to 4 get the windows at those indexes, the upright one among them, and seed 5
        // starts over at index 0.
        device.screenPixels = windows.at(seed % windows.size());
        const std::array<engine::Locale, 5> locales{{{"en", "US"}, {"el", "GR"}, {"ru", "RU"}, {"es", "MX"}, {}}};
        device.preferredLocale = random.oneOf(locales);
        // Moves the date by up to a year, so that a game may also fall in the festive season.
        device.date += std::chrono::hours(random.between(0, 365 * 24));
        // Any four seeds in a row cover all the combinations: 1 has the first network, 2 the
        // second, 3 both and 4 neither.
        settings.firstAdNetworkGameId = seed % 2 == 1 ? "game" : "";
        settings.secondAdNetworkAppId = seed % 4 >= 2 ? "app" : "";
        if (oneIn(2))
            givenSlowStore();
        // A veteran meets the later enemies, and can afford upgrades.
        if (seed % 3 == 0) {
            for (const game::HeroInfo& info : game::heroes) {
                given<game::Levels>(game::Levels::levelKey(info.hero), random.between(1, 120));
                given<game::Powers>(game::Powers::xpKey(info.hero), random.between(0, 50000));
            }
        }
        // Comes last, so that the game starts with the device, settings and saves chosen above.
        launch();
    }

    void makeAMove()
    {
        struct Move {
            int weightInMenus;
            int weightInPlay;
            void (RandomPlayer::*make)();
        };
        // Each row holds the weight in the menus, the weight in play and the move. The weights add
        // up to 139 and 143, so a button is tapped in 90 of 139 moves in the menus, but in 30 of
        // 143 in play. A weight of 0 rules a move out there.
        static constexpr std::array moves{
            Move{90, 30, &RandomPlayer::tapAButton}, Move{15, 20, &RandomPlayer::tapAnywhere},
            Move{8, 8, &RandomPlayer::doubleTap},    Move{8, 8, &RandomPlayer::pressTwoButtons},
            Move{8, 20, &RandomPlayer::dragAFinger}, Move{2, 3, &RandomPlayer::loseFocus},
            Move{3, 3, &RandomPlayer::pressBack},    Move{2, 12, &RandomPlayer::lookAway},
            Move{0, 25, &RandomPlayer::playASpell},  Move{1, 1, &RandomPlayer::startAfresh},
            Move{2, 1, &RandomPlayer::findTheMenu},  Move{0, 12, &RandomPlayer::awaitDeath},
        };
        std::vector<const Move*> lots;
        // Each move goes in as often as its weight says, which makes an even draw from the list a
        // weighted one.
        for (const Move& move : moves)
            lots.insert(lots.end(), isInPlay() ? move.weightInPlay : move.weightInMenus, &move);
        const std::string sceneBefore = scene();
        std::invoke(random.oneOf(lots)->make, this);
        // A move may have led the game to ask for its own end, and the player then starts it
        // again.
        if (device.exitRequested)
            startAfresh();
        // As a rule he lets a new screen's buttons slide in, but the other pauses are often shorter than a fade.
        if (scene() != sceneBefore && !oneIn(4))
            pass(2500ms);
        pass(upTo(oneIn(2) ? 150ms : 1200ms));
    }

    template <class Table>
    void expectReadable()
    {
        // A damaged table does not fail here but in the test's last checks, by the text it leaves
        // in complaints or by the name of the file set aside.
        EXPECT_TRUE(fs::exists(folder.path / Table::fileName)) << Table::fileName;
        saved<Table>();  // which complains of a damaged one, and sets it aside
    }

    // Built before SetUp runs, so it also collects what the launch writes.
    Complaints complaints;
    std::set<std::string> unseen = reachableScenes();
    engine::Steps played{};

private:
    void tapAButton() { tapAt(placeOfAButton(), anyFinger()); }
    void tapAnywhere() { tapAt(anywhere(), anyFinger()); }

    void doubleTap()
    {
        // Looked up once, because the first tap may take the button away, and the second is meant
        // for the same spot whatever is there by then.
        const Vec2 place = placeOfAButton();
        tapAt(place);
        pass(upTo(300ms));
        tapAt(place);
    }

    void pressTwoButtons()
    {
        const Vec2 first = placeOfAButton();
        const Vec2 second = placeOfAButton();
        press(first, 0);
        press(second, 2);
        release(first, 0);
        // The second finger may still hold its button while the release of the first changes the
        // screen.
        pass(oneIn(2) ? 0ms : upTo(1500ms));
        release(second, 2);
    }

    /// The finger may stay down through the moves that follow.
    void dragAFinger()
    {
        const int finger = anyFinger();
        Vec2 place = oneIn(2) ? placeOfAButton() : anywhere();
        if (isInPlay() && oneIn(2))
            place = game::Controls::stickPlace(context().globals.edges);
        // Without a press, the drag belongs to a finger that an earlier move left down, or to
        // none.
        if (!oneIn(4))
            press(place, finger);
        for (int legs = random.between(0, 4); legs > 0; --legs) {
            // The cube makes most legs short: a draw of 0.5 covers an eighth of the way, and one
            // of 0.9 about 73 percent.
            place += (anywhere() - place) * std::pow(random.fraction(), 3);
            drag(place, finger);
            pass(upTo(400ms));
        }
        // A quarter of the drags are cancelled. The rest are split evenly between a release and a
        // finger left down.
        if (oneIn(4))
            runtime().stage.touch({engine::Touch::Phase::cancelled, place, finger});
        else if (oneIn(2))
            release(place, finger);
    }

    void loseFocus()
    {
        runtime().stage.cancelTouches();
        runtime().systemEvents.send(oneIn(2) ? engine::SystemEvent::applicationResume : engine::SystemEvent::resize);
    }

    void pressBack() { pressAndReleaseKey("back"); }
    void lookAway() { pass(upTo(20s)); }

    /// The next move may come while the screen is still darkening.
    void awaitDeath()
    {
        // Ends at once if no run is on, and otherwise at death, at a pause or after 90 seconds.
        for (int seconds = 0; seconds < 90 && isRunOn() && !context().globals.run.gameispaused; ++seconds)
            pass(1s);
    }

    void playASpell()
    {
        const engine::Steps end = played + std::chrono::ceil<engine::Steps>(upTo(30s));
        while (played < end && isRunOn() && !context().globals.run.gameispaused) {
            playSkilfully();
            afterStep();
        }
        // Otherwise the stick would stay held into the moves that follow.
        releaseStick();
    }

    void startAfresh()
    {
        device.exitRequested = false;
        // Cancelled before the promise goes, since the timer's callback uses storeAnswer without
        // checking it.
        storeDelay.cancel();
        storeAnswer.reset();
        device.date += 1h;
        relaunch();
    }

    /// From wherever the other moves have led, there must be a way on.
    void findTheMenu()
    {
        // Buttons that lead towards the menu. "Yes" is not among them, because it confirms
        // quitting.
        const std::set<std::string> exits{"No",
                                          "Consent",
                                          "Close",
                                          "closeadvert",
                                          "gdprno",
                                          "english",
                                          "gdprclose",
                                          "removehelpbox",
                                          "gotoMenu",
                                          "backtomenu",
                                          "backtomenufromgame",
                                          "continuethegame"};
        runtime().stage.cancelTouches();  // a button that one finger holds ignores the others
        for (int tries = 0; reachableButton("startgame") == nullptr; ++tries) {
            require(tries < 100, fmt::format("there is no way to the menu by {}", reachableButtons()));
            if (isInPlay())
                tapAt(runtime().stage.screen.centre() + Vec2{-300, 0});  // the start screen waits for a touch
            // The button is looked up again by its id, as a tap earlier in this round may have
            // removed it.
            for (const std::string& id : reachableButtons())
                if (const Button* button = reachableButton(id); button != nullptr && exits.contains(id))
                    tapAt(button->toScreen().offset);
            pass(500ms);
        }
    }

    /// Mostly the one that has been tried least, so that no screen stays unseen for long.
    Vec2 placeOfAButton()
    {
        const std::vector<std::string> ids = reachableButtons();
        // In a run the pause is the only button, and few runs would last.
        if (ids.empty() || (ids == std::vector<std::string>{"backtomenufromgame"} && !oneIn(8)))
            return anywhere();
        // Counted per screen, so an id that occurs on several screens wears separately on each. A
        // button not met before starts at 0 and therefore comes first.
        const auto wear = [&](const std::string& id) -> int& { return wearOfButtons[scene() + " " + id]; };
        const std::string id = oneIn(3) ? random.oneOf(ids) : std::ranges::min(ids, {}, wear);
        // Among the least worn, a tempting button gets picked about fifteen times as often as
        // another.
        wear(id) += isTempting(id) ? 1 : 15;
        return reachableButton(id)->toScreen().offset;
    }

    /// Half of the screens lie behind the settings. Once he has seen those, he would rather play.
    bool isTempting(const std::string& id) const
    {
        if (id.starts_with("watch"))
            return true;
        // The languages button counts as well, since each consent screen exists once per language.
        if (std::ranges::any_of(unseen, [](const std::string& name) { return name.starts_with("scenes/gdpr"); }))
            return id == "settingsscene" || id == "pads" || id == "languages";
        return id == "startgame" || id == "gamelevels" || id == "gamesurvival";
    }

    void pass(Millis time)
    {
        // Rounded down, so a pause shorter than one step lets no time pass.
        for (auto steps = std::chrono::floor<engine::Steps>(time).count(); steps > 0; --steps) {
            runtime().step();
            afterStep();
        }
    }

    void afterStep()
    {
        ++played;
        // Done at each step, so a screen counts as seen even if it is gone before the next check.
        unseen.erase(scene());
        if (!oneIn(10))
            return;
        runtime().stage.draw();

        int inHouseAdverts = 0;
        for (const Button* button : all<Button>()) {
            inHouseAdverts += button->id() == "removehelpbox" ? 1 : 0;
            if (button->id().starts_with("watch") && button->isShown())
                require(!isRunOn(), "a continue is offered in the middle of a run");
        }
        const bool awaitsStore = storeAnswer.has_value();
        // One advert is expected if the flag is set and no answer from the store is pending, and
        // none in the other cases. The flag may go up while the answer is still awaited.
        require(inHouseAdverts == (context().globals.run.AEgameActive && !awaitsStore ? 1 : 0),
                "AEgameActive does not tell whether the in-house advert is up");
    }

    /// The store answers a probe only after a moment, in which the player can go on tapping.
    void givenSlowStore()
    {
        settings.probeHost = "store.example";
        settings.storePageUrl = "https://store.example/game";
        device.onProbe = [this](const auto&...) {
            storeDelay = runtime().timers.after(upTo(2s), [this] {
                storeAnswer->set_value(oneIn(2));
                // An empty storeAnswer is what tells afterStep that nothing is pending. The value
                // already set survives in the future that the game holds.
                storeAnswer.reset();
            });
            return storeAnswer.emplace().get_future();
        };
    }

    void require(bool holds, std::string_view fault)
    {
        // Throws, so that the game stops at the first broken rule, and names the seed and the
        // step.
        if (!holds)
            throw std::runtime_error(
                fmt::format("seed {}, step {}, {}: {}", GetParam(), played.count(), scene(), fault));
    }

    bool isInPlay() { return scene().starts_with("scenes/game"); }
    // The order of the conditions matters: the player is looked at in a play scene and nowhere
    // else.
    bool isRunOn() { return isInPlay() && player().body && !player().isKilled; }

    bool oneIn(int count) { return random.between(1, count) == 1; }
    Millis upTo(Millis longest) { return longest * random.fraction(); }
    int anyFinger() { return random.oneOf(std::array{0, 2}); }
    Vec2 anywhere()
    {
        const engine::Rect& screen = runtime().stage.screen;
        return screen.topLeft() + screen.size() * Vec2{random.fraction(), random.fraction()};
    }

    engine::Random random;
    std::map<std::string, int> wearOfButtons;
    std::optional<std::promise<bool>> storeAnswer;
    engine::Subscription storeDelay;
};

TEST_P(RandomPlayer, SeesEveryScreenAndBreaksNothing)
{
    const Millis least = leastPlayingTime();
    // Once the least time is up, the game goes on for up to four more hours while screens are
    // still unseen. Any left after that fail the first check below.
    while (played < least || (!unseen.empty() && played < least + 4h))
        makeAMove();
    quit();
    RecordProperty("minutes", static_cast<int>(played / 1min));

    EXPECT_THAT(unseen, testing::IsEmpty());
    expectReadable<game::Basics>();
    expectReadable<game::Powers>();
    expectReadable<game::Levels>();
    expectReadable<game::Achievements>();
    for (const fs::path& file : fs::directory_iterator(folder.path))
        EXPECT_THAT(file.filename().string(), testing::Not(testing::HasSubstr("unreadable")));
    // Checked last, so that complaints made while the tables above were read count too.
    EXPECT_EQ(complaints.text(), "");
}

// The seed is part of the test's name, so that even a crash tells it.
INSTANTIATE_TEST_SUITE_P(, RandomPlayer, testing::ValuesIn(seeds()),
                         [](const auto& info) { return fmt::format("seed{}", info.param); });

}  // namespace
