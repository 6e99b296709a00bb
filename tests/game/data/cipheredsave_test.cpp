/*
 * Checks that enciphered save tables survive damage, killed writers, wrong passphrases and full
 * disks. The fixture leaves a file with 30 XP and a backup with 10, so the XP read afterwards
 * tells which copy was used. A new Launch on the same folder stands for a restart and knows only
 * what is on disk, while one kept alive may also hold changes that could not be written. Tests
 * that would harm their own process, by limits or fatal signals, do so in a child.
 */
#include "game/data/cipheredsave.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using internal::CaptureStderr;
using internal::GetCapturedStderr;

const std::string file = "powerupsdata01.json";

/// The saves as one launch of the game sees them.
struct Launch {
    explicit Launch(const fs::path& folder, const std::string& passphrase = "sesame")
        : documents(folder), saves(documents, passphrase)
    {}

    double xp() const { return saves.read<Powers>().xp(Hero::velmo); }
    double earn(double gain)
    {
        return saves.update<Powers>([&](Powers& table) { table.addXp(Hero::velmo, gain); }).xp(Hero::velmo);
    }

    // The saves are constructed from the documents, so this member has to come first.
    engine::Documents documents;
    CipheredSave saves;
};

class Saves : public Test {
protected:
    /// The file holds 30 XP, and its last good copy 10.
    Saves()
    {
        Launch launch(folder.path);
        launch.earn(10);
        launch.earn(20);
    }

    double xpAtNextLaunch() const { return Launch(folder.path).xp(); }
    // Returns contents without names, so a file that was renamed when set aside still counts as
    // kept.
    std::vector<std::string> contentsOfEveryFile() const
    {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder.path))
            contents.push_back(folder.read(entry.path().filename().string()));
        return contents;
    }

    support::ScratchFolder folder;
};

/// From now on this process can write only the beginning of the powers file.
void fillTheDisk()
{
    const rlimit fileSize{1000, 1000};
    const rlimit noCoreFile{0, 0};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    // The default action of SIGXFSZ dumps core; this suppresses the dump.
    setrlimit(RLIMIT_CORE, &noCoreFile);
}

TEST_F(Saves, KeysThatTheGameDoesNotKnowSurviveAWrite)
{
    Launch launch(folder.path);
    launch.saves.update<Powers>([](Powers& table) { table.parse(R"({"pets": {"cats": [1, null]}, "VelmoXP": 1})"); });
    launch.earn(1);
    // The parsed table replaces the one with 30 XP, and 1 + 1 gives 2. The exact text also shows
    // that no defaults are written out beside the keys that were set.
    EXPECT_EQ(Launch(folder.path).saves.read<Powers>().toJson(), R"({"VelmoXP":2,"pets":{"cats":[1,null]}})");
}

TEST_F(Saves, TheSameTableIsNeverStoredAsTheSameText)
{
    const std::string before = folder.read(file);
    // Earning nothing leaves the table as it is but still writes it.
    Launch(folder.path).earn(0);
    EXPECT_NE(folder.read(file), before);
}

TEST_F(Saves, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewTable)
{
    // A shared mapping is needed because the writer is a forked process, whose ordinary memory the
    // parent cannot see.
    void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& confirmed = *new (shared) std::atomic<double>;
    Launch launch(folder.path);
    for (int round = 0; round < 60; ++round) {
        const double before = confirmed = launch.xp();
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        // The child never leaves this loop, so it cannot run on into the parent's part of the
        // test.
        while (writer == 0)
            confirmed = launch.earn(1);
        // Waits until the first write is confirmed, and stops waiting if the child has died.
        while (confirmed == before && waitpid(writer, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        // The delay grows from 0 to 59 × 37 = 2,183 microseconds, so the kill lands at a different
        // point of the write each round.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 37));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // A difference of 1 means that the kill fell after the new table was in place but before
        // the child could confirm it.
        ASSERT_THAT(launch.xp() - confirmed, AnyOf(0, 1)) << "round " << round;
    }
    munmap(shared, sizeof(double));
    // No read in any round came upon a damaged file and set it aside.
    EXPECT_FALSE(fs::exists(folder.path / (file + ".unreadable-1")));
}

TEST_F(Saves, AWriterKilledHalfWayThroughTheFileLeavesTheOldTable)
{
    EXPECT_EXIT((fillTheDisk(), Launch(folder.path).earn(5)), KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(xpAtNextLaunch(), 30);
    // Whatever the killed writer left behind must not hinder the next write.
    Launch(folder.path).earn(1);
    EXPECT_EQ(xpAtNextLaunch(), 31);
}

TEST_F(Saves, AnUnreadableFileIsSetAsideAndTheLastGoodCopyTakesItsPlace)
{
    const std::string whole = folder.read(file);
    const std::vector<std::string> damaged{
        "",
        whole.substr(0, whole.size() / 2),
        whole.substr(0, 401) + '"',
        R"("not base64!")",
        R"({"VelmoXP": 99})",
        '"' + Cipher("sesame").encipher("{not JSON") + '"',
        '"' + Cipher("sesame").encipher("[1, 2]") + '"',
        '"' + Cipher("another").encipher("{}") + '"',
    };
    for (const std::string& contents : damaged) {
        folder.write(file, contents);
        CaptureStderr();
        EXPECT_EQ(xpAtNextLaunch(), 10) << contents;
        // The second launch finds the file already replaced by the good copy. The pattern allows a
        // single line of output for both launches together.
        EXPECT_EQ(xpAtNextLaunch(), 10) << contents;
        EXPECT_THAT(GetCapturedStderr(), MatchesRegex("[^\n]*" + file + "[^\n]* set aside [^\n]*\n"));
    }
    Launch(folder.path).earn(1);
    EXPECT_EQ(xpAtNextLaunch(), 11);
    EXPECT_THAT(contentsOfEveryFile(), IsSupersetOf(damaged));
}

TEST_F(Saves, UnderAWrongPassphrasePlayStartsAfreshAndBothOldCopiesAreKept)
{
    const std::vector<std::string> old = contentsOfEveryFile();
    CaptureStderr();
    Launch launch(folder.path, "mistyped");
    launch.saves.createIfMissing<Powers>();
    // Neither old copy can be read, so counting starts from 0 instead of 30 or 10.
    EXPECT_EQ(launch.earn(1), 1);
    EXPECT_EQ(launch.earn(1), 2);
    EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr("set aside"), Not(HasSubstr("mistyped"))));
    EXPECT_THAT(contentsOfEveryFile(), IsSupersetOf(old));
}

TEST_F(Saves, AMissingFileMeansTheDefaultsRatherThanTheLastGoodCopy)
{
    fs::remove(folder.path / file);
    // Only an unreadable file brings back the copy with 10 XP; a deleted one does not.
    EXPECT_EQ(xpAtNextLaunch(), 0);
}

TEST_F(Saves, OnAFullDiskTheOldFileStaysWholeAndPlayGoesOn)
{
    const auto play = [&] {
        fillTheDisk();
        // With the signal ignored, the oversized write returns an error that the save code can
        // handle.
        std::signal(SIGXFSZ, SIG_IGN);
        Launch launch(folder.path);
        launch.earn(1);
        // The exit code carries the XP out of the child: 30 + 1 + 1 = 32, so the failed writes
        // cost nothing within the session.
        _exit(static_cast<int>(launch.earn(1)));
    };
    const std::vector<std::string> before = contentsOfEveryFile();
    // The pattern matches one line only, so the second failure is not reported again. The
    // comparison below also rules out a leftover partial file.
    EXPECT_EXIT(play(), ExitedWithCode(32), "^[^\n]*" + file + " cannot be written[^\n]*\n$");
    EXPECT_THAT(contentsOfEveryFile(), UnorderedElementsAreArray(before));
}

TEST_F(Saves, WhatAFailedWriteHeldIsSavedByTheNextThatSucceeds)
{
    const fs::path obstacle = folder.path / (file + ".tmp");
    // A directory that is not empty holds the name of the temporary file, so the save cannot
    // create that file or simply delete what is in its way.
    fs::create_directories(obstacle / "in the way");
    Launch launch(folder.path);
    CaptureStderr();
    launch.earn(1);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be written"));
    EXPECT_EQ(xpAtNextLaunch(), 30);

    fs::remove_all(obstacle);
    launch.earn(1);
    // The same Launch still held the unsaved 31, so this write stores 32 and not 31.
    EXPECT_EQ(xpAtNextLaunch(), 32);
}

TEST_F(Saves, WhatAFullDiskHeldIsWrittenByTheNextWriteOfAnyTable)
{
    using support::SmallDisk;
    const fs::path disk = folder.path / "disk";
    const fs::path kept = folder.path / "kept";
    const int status = SmallDisk::run(disk, folder.path / "errors", [&] {
        Launch launch(disk);
        launch.earn(10);
        SmallDisk::fill(disk);
        launch.earn(5);
        launch.saves.update<Levels>([](Levels& table) { table.raiseLevel(Hero::velmo); });
        SmallDisk::empty(disk);
        // Only the achievements change here, yet this write must also bring out the powers and
        // levels that were held back.
        launch.saves.update<Achievements>([](Achievements& table) { table.addDeath(); });
        // The tables are copied off the small disk here, inside the run, and checked afterwards
        // from the copy.
        fs::copy(disk, kept, fs::copy_options::recursive);
    });
    if (status == SmallDisk::cannotMount)
        GTEST_SKIP() << "this system lets no test mount a filesystem";
    ASSERT_EQ(status, 0) << folder.read("errors");

    EXPECT_EQ(Launch(kept).xp(), 15);
    EXPECT_EQ(Launch(kept).saves.read<Levels>().level(Hero::velmo), 2);
    EXPECT_EQ(Launch(kept).saves.read<Achievements>().deaths(), 1);
    EXPECT_THAT(folder.read("errors"), MatchesRegex("[^\n]*/powerupsdata01.json cannot be written[^\n]*\n"
                                                    "[^\n]*/levelsdata01.json cannot be written[^\n]*\n"));
}

TEST_F(Saves, AnUnreadableFileThatCannotBeReplacedStaysAndThePlayerIsTold)
{
    folder.write(file, "damaged");
    fs::create_directories(folder.path / (file + ".tmp") / "in the way");
    CaptureStderr();
    // The backup's 10 XP plus 1 gives 11 for this session, although nothing can be stored.
    EXPECT_EQ(Launch(folder.path).earn(1), 11);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("will not be saved"));
    EXPECT_EQ(folder.read(file), "damaged");
}

}  // namespace
}  // namespace game
