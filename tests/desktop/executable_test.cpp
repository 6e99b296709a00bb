/*
 * Starts the built game as a child process and judges it from outside, by its exit status, its
 * output and the files among its saves. The scratch folder is both the child's working directory
 * and its XDG data folder, so saves go to `velmo` inside it by default. `start` returns at once;
 * where the game must be up, a test waits with `hasSaved`, then sends a signal and collects the
 * status. The system hands out a child's status only once, which limits the order in which the
 * helpers may be called.
 */
#include "desktop/paths.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Runs the real executable in a scratch folder, with no display and no sound card.
class Executable : public testing::Test {
protected:
    /// `command` is a line for `env`, in which $velmo is the executable. Its output goes to `{name}out` and
    /// `{name}err`.
    pid_t start(const std::string& command, const std::string& name = "")
    {
        // The folder and the executable are passed as $1 and $2, so blanks in their paths do no
        // harm. Both `exec` and `env` replace the running process, so the pid from `fork` becomes
        // the game's own and signals reach it directly. `env` drops the display variables before
        // it applies the command's assignments, so a test that needs a window sets
        // `SDL_VIDEODRIVER=dummy` itself.
        const std::string script = fmt::format(
            "cd \"$1\" && velmo=$2 && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER --default-signal "
            "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=\"$1\" {} >{}out 2>{}err",
            command, name, name);
        const pid_t child = fork();
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", script.c_str(), "sh", folder.path.c_str(), velmo.c_str(), nullptr);
            // Reached only if `execl` fails. `_exit` keeps the child from running the test
            // program's exit handlers and flushing its copied buffers.
            _exit(127);
        }
        started.push_back(child);
        return child;
    }
    /// A test that stops half-way leaves no game behind.
    void TearDown() override
    {
        // `isRunning` collects a child that has ended, so only a live one is killed, and then
        // collected too.
        for (const pid_t child : started)
            if (isRunning(child)) {
                kill(child, SIGKILL);
                exitStatusOf(child);
            }
    }
    /// -1 if a signal killed it.
    static int exitStatusOf(pid_t child)
    {
        // Call this once for a child: after its status has been collected, `waitpid` fails and
        // leaves the 0 set here.
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// Nothing if it is still running by then, and then it is killed, so that no test waits for good.
    static std::optional<int> exitStatusWithin(pid_t child, std::chrono::seconds limit)
    {
        // Only the sleeps are counted, so 30s means 1500 tries and may last somewhat longer by the
        // clock.
        for (auto waited = 0ms; waited < limit; waited += 20ms) {
            if (int status = 0; waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(20ms);
        }
        kill(child, SIGKILL);
        exitStatusOf(child);
        return std::nullopt;
    }
    // If the child has ended, this call collects it and drops its status, so use it only where the
    // exit code is not needed afterwards or the child is expected to be alive.
    static bool isRunning(pid_t child)
    {
        int status = 0;
        return waitpid(child, &status, WNOHANG) == 0;
    }
    /// Whether a game on these saves is up, which its first save shows, within the limit for a very busy machine.
    static bool hasSaved(const fs::path& saves)
    {
        const auto isSave = [](const fs::directory_entry& file) { return file.path().extension() == ".json"; };
        // 3000 tries with 20 ms of sleep make a limit of about one minute.
        for (int tries = 0; tries < 3000; ++tries) {
            std::error_code missing;
            // With an error code, a folder that does not exist yet gives an empty range instead of
            // an exception, and the next try looks again.
            if (std::ranges::any_of(fs::directory_iterator(saves, missing), isSave))
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    const fs::path velmo = desktop::resourceFolder() / "velmo";
    support::ScratchFolder folder;
    std::vector<pid_t> started;
};

TEST_F(Executable, BadInputGivesOneLineAndAFailure)
{
    folder.write("cut.json", R"({"savePassphrase": "secret)");
    fs::create_directory(folder.path / "odd");
    folder.write("odd/settings.json", "[]");
    // A copy with no assets folder beside it, for the case that must complain of exactly that.
    fs::copy_file(velmo, folder.path / "alone");

    struct Case {
        std::string command;
        int status;
        std::string complaint;
    };
    // Status 2 is for a bad command line and 1 for what fails later. `cut.json/saves` cannot be
    // made because its parent is a file, and the last case gets as far as the window, for which
    // there is no display.
    const std::vector<Case> cases{
        {R"("$velmo" --colour)", 2, "--colour"},
        {R"("$velmo" --size 1280)", 2, "--size"},
        {R"("$velmo" --size 1280x720x2)", 2, "--size"},
        {R"("$velmo" --size 0x720)", 2, "--size"},
        {R"("$velmo" --settings gone.json)", 1, "gone.json"},
        {R"("$velmo" --settings cut.json)", 1, "cut.json"},
        {R"("$velmo" --data-dir odd)", 1, "odd/settings.json"},
        {R"("$velmo" --data-dir cut.json/saves)", 1, "cut.json/saves"},
        {"./alone", 1, "assets"},
        {R"("$velmo")", 1, "display"},
    };
    for (const auto& [command, status, complaint] : cases) {
        EXPECT_EQ(exitStatusOf(start(command)), status) << command;
        // The pattern must match the whole output, and neither wildcard accepts a line break, so
        // this also proves that there is exactly one line. The shell empties `err` at each start,
        // so no earlier case shows up in it.
        EXPECT_THAT(folder.read("err"), testing::MatchesRegex("velmo: [^\n]*" + complaint + "[^\n]*\n")) << command;
    }
}

TEST_F(Executable, HelpAndVersionNeedNoDisplay)
{
    EXPECT_EQ(exitStatusOf(start(R"("$velmo" --help)")), 0);
    EXPECT_THAT(folder.read("out"), testing::HasSubstr("--data-dir"));
    EXPECT_EQ(exitStatusOf(start(R"("$velmo" --version)")), 0);
    EXPECT_THAT(folder.read("out"), testing::HasSubstr("Velmo And Ulmarov"));
}

TEST_F(Executable, ASignalEndsItCleanly)
{
    const fs::path saves = folder.path / "velmo";
    for (const int signal : {SIGTERM, SIGINT}) {
        // Without this, the second round would take the first round's saves as a sign that its
        // game is up, and could send the signal too early.
        fs::remove_all(saves);
        const pid_t game = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)");
        ASSERT_TRUE(hasSaved(saves));
        kill(game, signal);
        EXPECT_EQ(exitStatusOf(game), 0);
        EXPECT_EQ(folder.read("out") + folder.read("err"), "");
    }
}

TEST_F(Executable, WhatAFullDiskHeldIsWrittenAtQuitOrNamed)
{
    using support::SmallDisk;
    const fs::path saves = folder.path / "velmo";
    // In the order in which start-up makes them. The wait below takes a line about the last table
    // as a sign that the others have been reported too.
    const std::vector<std::string> tables{"basicsdata01.json", "powerupsdata01.json", "levelsdata01.json",
                                          "achiesdata01.json"};
    const auto linesNaming = [](const std::string& told, const std::string& name) {
        std::vector<std::string> found;
        std::istringstream lines(told);
        // The slash before and the blank after the name make it match as a whole file name at the
        // end of a path, so a longer name such as one with `.bak` added does not count.
        for (std::string line; std::getline(lines, line);)
            if (line.find("/" + name + " ") != std::string::npos)
                found.push_back(line);
        return found;
    };

    for (const auto& [signal, spaceReturns] : {std::pair{SIGTERM, true}, std::pair{SIGINT, false}}) {
        SCOPED_TRACE(spaceReturns ? "space returns, then SIGTERM" : "SIGINT on a full disk");
        // The signal's number keeps the copies of the two rounds apart.
        const fs::path kept = folder.path / fmt::format("kept-{}", signal);
        // Lines left from the round before would end the wait below before the new game has
        // written its own.
        fs::remove(folder.path / "err");
        const int status = SmallDisk::run(saves, folder.path / "errors", [&] {
            // Filled before the game starts, so that its very first writes fail.
            SmallDisk::fill(saves);
            const pid_t game = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)");
            // The first launch makes the four tables, and says of each that it is held.
            for (int tries = 0; tries < 3000 && linesNaming(folder.read("err"), tables.back()).empty(); ++tries)
                std::this_thread::sleep_for(20ms);
            // Space comes back before the signal, so the write at quit can succeed. In the other
            // round the disk is still full then.
            if (spaceReturns)
                SmallDisk::empty(saves);
            kill(game, signal);
            if (const int code = exitStatusOf(game); code != 0)
                throw std::runtime_error(fmt::format("the game ended with {}", code));
            fs::copy(saves, kept, fs::copy_options::recursive);
        });
        if (status == SmallDisk::cannotMount)
            GTEST_SKIP() << "this system lets no test mount a filesystem";
        ASSERT_EQ(status, 0) << folder.read("errors") << folder.read("err");

        const std::string told = folder.read("err");
        for (const std::string& table : tables) {
            const std::vector<std::string> lines = linesNaming(told, table);
            // Each table is reported once when its first write fails. If there is still no space
            // at quit, a second line says that it is lost.
            ASSERT_THAT(lines, testing::SizeIs(spaceReturns ? 1 : 2)) << told;
            EXPECT_THAT(lines.front(), testing::HasSubstr("cannot be written"));
            EXPECT_EQ(fs::exists(kept / table), spaceReturns) << table;
            if (!spaceReturns) {
                EXPECT_THAT(lines.back(), testing::HasSubstr("is lost"));
            }
        }
        // The filler is gone only in the round that emptied the disk, which confirms that each
        // round ran under its own conditions.
        EXPECT_EQ(fs::exists(kept / SmallDisk::fillerName), !spaceReturns);
    }
}

TEST_F(Executable, ASecondLaunchOnSavesInUseIsTurnedAwayAndTheFirstPlaysOn)
{
    const fs::path saves = folder.path / "velmo";
    // Its own output name keeps the later launches from overwriting what this game writes.
    const pid_t first = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)", "first");
    ASSERT_TRUE(hasSaved(saves));

    // The folder is the same however it is named.
    struct Case {
        std::string command;
        std::string folderNamed;
    };
    // The second case reaches the same folder by a relative path, and the message must repeat the
    // path as it was given.
    const std::vector<Case> cases{
        {R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)", saves.string()},
        {R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180 --data-dir ./velmo/)", "./velmo/"},
    };
    for (const auto& [command, folderNamed] : cases) {
        // A limit is needed here, since a second game that was wrongly let in would run on and
        // never return a status.
        EXPECT_EQ(exitStatusWithin(start(command), 30s), 3) << command;
        EXPECT_THAT(folder.read("err"), testing::MatchesRegex("velmo: [^\n]*in use by another running game[^\n]*\n"))
            << command;
        EXPECT_THAT(folder.read("err"), testing::HasSubstr('"' + folderNamed + '"')) << command;
        EXPECT_EQ(folder.read("out"), "") << command;
    }

    EXPECT_TRUE(isRunning(first));
    kill(first, SIGTERM);
    EXPECT_EQ(exitStatusOf(first), 0);
    // The launches turned away must not have made the first game write anything either.
    EXPECT_EQ(folder.read("firstout") + folder.read("firsterr"), "");
}

TEST_F(Executable, GamesOnTwoFoldersRunSideBySide)
{
    // Both are started before either is waited for, so their start-ups can overlap.
    const pid_t first = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180 --data-dir one)", "first");
    const pid_t second = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180 --data-dir two)", "second");
    ASSERT_TRUE(hasSaved(folder.path / "one"));
    ASSERT_TRUE(hasSaved(folder.path / "two"));
    for (const pid_t game : {first, second}) {
        EXPECT_TRUE(isRunning(game));
        kill(game, SIGTERM);
        EXPECT_EQ(exitStatusOf(game), 0);
    }
    EXPECT_EQ(folder.read("firsterr") + folder.read("seconderr"), "");
}

TEST_F(Executable, AKilledGameDoesNotBlockTheNextLaunch)
{
    const fs::path saves = folder.path / "velmo";
    const pid_t killed = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)", "killed");
    ASSERT_TRUE(hasSaved(saves));
    // SIGKILL cannot be caught, so the game gets no chance to release its hold on the folder
    // itself.
    kill(killed, SIGKILL);
    EXPECT_EQ(exitStatusOf(killed), -1);

    // Only what it left beside the tables stays, and the next game's first save shows that it is up.
    for (const auto& file : fs::directory_iterator(saves))
        if (file.path().extension() == ".json" || file.path().extension() == ".bak")
            fs::remove(file.path());
    const pid_t next = start(R"(SDL_VIDEODRIVER=dummy "$velmo" --size 320x180)");
    ASSERT_TRUE(hasSaved(saves));
    EXPECT_TRUE(isRunning(next));
    kill(next, SIGTERM);
    EXPECT_EQ(exitStatusOf(next), 0);
    // An empty `err` shows that the new game did not complain about anything the killed one left
    // behind.
    EXPECT_EQ(folder.read("out") + folder.read("err"), "");
}

}  // namespace
