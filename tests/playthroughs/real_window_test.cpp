#include "game/config.h"
#include "support/environment.h"
#include "support/playthrough.h"

#include <fmt/format.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <thread>

namespace {

using namespace support;

constexpr int windowWidth = 640;
constexpr int windowHeight = 360;

/// Tries until the answer is yes. The limit is for a very busy machine.
bool eventually(const std::function<bool()>& attempt, std::chrono::seconds limit = 240s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!attempt()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// A shell command, run in a folder, that does not outlive the test. $1 is the game's executable.
class Process {
public:
    Process(const ScratchFolder& folder, const std::string& command)
    {
        const std::string script = "exec " + command;
        const std::string velmo = desktop::resourceFolder() / "velmo";
        id = fork();
        if (id < 0)
            throw std::runtime_error("cannot start " + command);
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (chdir(folder.path.c_str()) == 0)
                execl("/bin/sh", "sh", "-c", script.c_str(), "sh", velmo.c_str(), nullptr);
            _exit(127);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        for (const int signal : {SIGTERM, SIGKILL}) {
            if (!hasEnded())
                kill(id, signal);
            eventually([&] { return hasEnded(); }, 10s);
        }
    }

    bool hasEnded()
    {
        if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return status.has_value();
    }

    std::optional<int> status;  ///< -1 if a signal killed it

private:
    pid_t id;
};

/// Where to click, as arguments for xdotool. The test cannot see which screen is up, so each of these pixels is one at
/// which a click that comes early or late does no harm. They are found by walking the same way on the virtual clock.
class Route {
public:
    Route()
    {
        rig.device.screenPixels = {windowWidth, windowHeight};
        rig.givenFragileHero();
        rig.launch();
        survey("english");
        rig.tap("english");
        survey("startgame");
        rig.tap("startgame");
        survey("gamelevels");
        rig.tap("gamelevels");
        rig.startRun();
        rig.waitForGameOver();
        survey("backtomenu");
        rig.pressAndReleaseKey("back");
        survey("Yes");
    }

    std::string clickOn(const std::string& id) const
    {
        std::vector<Pixel> choices;
        for (const auto& [pixel, ids] : buttonsAt) {
            // Only a click that is meant for the flag may choose a language.
            const auto isHarmless = [&](const std::string& other) {
                return other == id || other == "startgame" || other == "gamelevels" || other == "backtomenu";
            };
            // The dialog opens at once and covers everything.
            if (ids.contains(id) && (id == "Yes" || std::ranges::all_of(ids, isHarmless)))
                choices.push_back(pixel);
        }
        if (choices.empty())
            throw std::runtime_error("there is no safe place to click on " + id);
        const auto [x, y] = choices[choices.size() / 2];
        return fmt::format("mousemove {} {} click 1", x, y);
    }

private:
    using Pixel = std::pair<int, int>;

    /// Notes the buttons at each pixel, also those that only slide past it.
    void survey(const std::string& wanted)
    {
        const engine::Stage& stage = rig.runtime().stage;
        for (int looks = 0; looks < 30; ++looks) {
            rig.wait(100ms);
            for (const engine::Button* button : rig.onScreen<engine::Button>())
                if (button->id() != wanted && wanted != "Yes")
                    mark(button->id(), button->boxOnScreen().grown(4), stage.screen);
        }
        const engine::Button* button = rig.reachableButton(wanted);
        if (button == nullptr)
            throw std::runtime_error("no button " + wanted + " can be reached");
        mark(wanted, button->boxOnScreen().grown(-4), stage.screen);
    }

    void mark(const std::string& id, const engine::Rect& box, const engine::Rect& screen)
    {
        const double scale = screen.size().x / windowWidth;
        for (int x = 0; x < windowWidth; x += 4)
            for (int y = 0; y < windowHeight; y += 4)
                if (box.contains(screen.topLeft() + Vec2{x * scale, y * scale}))
                    buttonsAt[{x, y}].insert(id);
    }

    PlayRig rig;
    std::map<Pixel, std::set<std::string>> buttonsAt;
};

/// The real executable in a window that fills an X server of its own. The rig only reads its saves.
class RealWindow : public Playthrough {
protected:
    void SetUp() override
    {
        // The server picks a free display, and prints its number once it is ready.
        ASSERT_TRUE(eventually([&] { return scratch.read("display").ends_with('\n') || server.hasEnded(); }));
        ASSERT_FALSE(server.hasEnded()) << scratch.read("server");
        display = std::stoi(scratch.read("display"));
    }

    void startGame()
    {
        // The libraries behind a real window leak, some from places that no suppression can name.
        const ScopedVariable leaks("LSAN_OPTIONS", "detect_leaks=0");
        velmo.emplace(scratch, fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                                           "\"$1\" --data-dir '{}' --size {}x{} >output 2>&1",
                                           display, folder.path.string(), windowWidth, windowHeight));
        // There is no window manager to hand it the keyboard.
        repeatUntil([&] { return xdotool("search --onlyvisible --name Velmo windowfocus"); }, {}, "open a window");
    }

    /// From the menu on. A hero who stands still shoots all the same, and if he dies these clicks start another run.
    void playUntilXpChanges()
    {
        const double before = xp();
        repeatUntil([&] { return xp() != before; },
                    {route.clickOn("startgame"), route.clickOn("gamelevels"), route.clickOn("backtomenu")}, "earn XP");
    }

    void quitThroughDialog()
    {
        repeatUntil([&] { return velmo->hasEnded(); }, {"key Escape " + route.clickOn("Yes")}, "quit");
        EXPECT_EQ(velmo->status, 0);
        EXPECT_EQ(scratch.read("output"), "");
    }

    void repeatUntil(const std::function<bool()>& isDone, const std::vector<std::string>& inputs, const char* aim)
    {
        const auto attempt = [&] {
            for (const std::string& input : inputs)
                xdotool(input);
            return velmo->hasEnded() || isDone();
        };
        if (!eventually(attempt) || !isDone())
            throw std::runtime_error(fmt::format("the game did not {}. Its output: {}", aim, scratch.read("output")));
    }

    bool xdotool(const std::string& arguments)
    {
        Process tool(scratch, fmt::format("env DISPLAY=:{} xdotool {} >xdotool", display, arguments));
        eventually([&] { return tool.hasEnded(); });
        return tool.status == 0;
    }

    /// As xdotool's ids.
    std::set<std::string> visibleWindows()
    {
        std::set<std::string> found;
        if (xdotool("search --onlyvisible --class '.*'")) {
            std::istringstream ids(scratch.read("xdotool"));
            for (std::string id; ids >> id;)
                found.insert(id);
        }
        return found;
    }

    std::string titleOf(const std::string& window)
    {
        return xdotool("getwindowname " + window) ? scratch.read("xdotool") : "";
    }

    double xp() { return saved<game::Powers>().xp(game::Hero::velmo); }

    const Route route;
    ScratchFolder scratch;
    Process server{scratch, fmt::format("Xvfb -displayfd 1 -screen 0 {}x{}x24 -nolisten tcp -noreset >display 2>server",
                                        windowWidth, windowHeight)};
    int display = 0;
    std::optional<Process> velmo;
};

TEST_F(RealWindow, XpEarnedAfterAFirstLaunchIsThereAfterARelaunch)
{
    startGame();
    repeatUntil([&] { return saved<game::Basics>().language() == game::Language::english; }, {route.clickOn("english")},
                "take a language");
    // Several times, so that a game that began again from nothing could not pass it with its first kill.
    for (int gains = 0; gains < 3; ++gains)
        playUntilXpChanges();
    quitThroughDialog();
    const double earned = xp();
    EXPECT_GT(earned, 0);

    // No flag is clicked this time, so only a game that remembers its language gets as far as a run.
    startGame();
    EXPECT_EQ(xp(), earned);
    playUntilXpChanges();
    EXPECT_GT(xp(), earned);
    quitThroughDialog();
}

TEST_F(RealWindow, ASecondLaunchOnTheSameSavesSaysSoInABoxAndTheFirstPlaysOn)
{
    startGame();
    repeatUntil([&] { return saved<game::Basics>().language() == game::Language::english; }, {route.clickOn("english")},
                "take a language");
    const std::set<std::string> windowsOfTheFirst = visibleWindows();

    Process second(scratch,
                   fmt::format("env DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \"$1\" --data-dir '{}' "
                               "--size {}x{} >second 2>&1",
                               display, folder.path.string(), windowWidth, windowHeight));
    std::string box;
    const auto findBox = [&] {
        for (const std::string& id : visibleWindows())
            if (!windowsOfTheFirst.contains(id))
                box = id;
        return !box.empty() || second.hasEnded();
    };
    ASSERT_TRUE(eventually(findBox, 60s));
    ASSERT_FALSE(box.empty()) << scratch.read("second");
    EXPECT_EQ(titleOf(box), fmt::format("{}\n", game::appName));
    // It waits for the player to read it.
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(second.hasEnded());
    const auto dismissBox = [&] {
        if (!second.hasEnded())
            xdotool("windowfocus " + box + " key Return");
        return second.hasEnded();
    };
    EXPECT_TRUE(eventually(dismissBox, 60s));
    EXPECT_EQ(second.status, 3);
    EXPECT_THAT(scratch.read("second"), testing::MatchesRegex("velmo: [^\n]*in use by another running game[^\n]*\n"));

    // There is no window manager to hand the keyboard back.
    repeatUntil([&] { return xdotool("search --onlyvisible --name Velmo windowfocus"); }, {}, "take the keyboard back");
    playUntilXpChanges();
    quitThroughDialog();
}

}  // namespace
