#include "game/modules/modulegpgs.h"
#include "support/playthrough.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using namespace testing;

class GamesService : public support::Playthrough {
protected:
    /// Opens a board, reads it from top to bottom and closes it.
    std::vector<std::string> readBoard(void (ModuleGpgs::*show)())
    {
        const std::ptrdiff_t beneath = std::ssize(textsOnScreen());
        (context().modulegpgs.*show)();
        const std::vector<std::string> texts = textsOnScreen();
        EXPECT_THAT(reachableButtons(), ElementsAre("Close"));
        tap("Close");
        EXPECT_EQ(reachableButton("Close"), nullptr);
        return {texts.begin() + beneath, texts.end()};
    }
    std::string snapshot(const std::string& name) { return services().gamesService.readSnapshot(name); }
};

TEST_F(GamesService, AScoreIsOnItsOwnBoardAfterARelaunch)
{
    launchToMenu();
    context().modulegpgs.submitHighscore(59s);
    context().modulegpgs.submitHighscore(3'725'000ms);
    EXPECT_THAT(readBoard(&ModuleGpgs::showLeaderboardhl), Contains(StartsWith("No scores yet")));
    context().modulegpgs.submitHighscoreln(12);
    context().modulegpgs.submitHighscoreln(12);

    launchToMenu();
    EXPECT_THAT(readBoard(&ModuleGpgs::showLeaderboard),
                ElementsAre("Best survival time", "RANK", "TIME", "1", "1:02:05", "2", "0:00:59", "Close"));
    EXPECT_THAT(readBoard(&ModuleGpgs::showLeaderboardhl),
                ElementsAre("Highest level", "RANK", "SCORE", "1", "12", "Close"));
}

TEST_F(GamesService, AFullBoardDropsItsLowestScore)
{
    launchToMenu();
    for (int level = 101; level <= 109; ++level)
        context().modulegpgs.submitHighscoreln(level);
    EXPECT_THAT(readBoard(&ModuleGpgs::showLeaderboardhl), AllOf(IsSupersetOf({"109", "102"}), Not(Contains("101"))));
}

TEST_F(GamesService, BothSnapshotsAreWrittenOnceWithTheTablesOfThatStartUp)
{
    given<Powers>("VelmoXP", 70);
    launch();
    const std::string powers = saved<Powers>().toJson();
    const std::string levels = saved<Levels>().toJson();
    given<Powers>("VelmoXP", 500);
    given<Levels>("Velmo", 9);
    wait(1s);
    launchToMenu();
    EXPECT_EQ(snapshot("powersFile"), powers);
    EXPECT_EQ(snapshot("levelsFile"), levels);

    services().gamesService.saveSnapshot("levelsFile", "not JSON", "");
    launchToMenu();
    EXPECT_EQ(snapshot("levelsFile"), saved<Levels>().toJson());
}

TEST_F(GamesService, ASnapshotThatDecodesToNoValueIsFilledAndAnyValueIsKept)
{
    struct Case {
        std::string contents;
        bool isFilled;
    };
    // Far deeper than a copy or a dump of the value could go on the stack.
    constexpr std::size_t depth = 200'000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    launchToMenu();
    const std::string levels = saved<Levels>().toJson();
    for (const Case& row : {Case{"", true}, Case{"null", true}, Case{" null\n", true}, Case{R"({"Velmo": )", true},
                            Case{"false", false}, Case{"0", false}, Case{"[]", false}, Case{deep, false}}) {
        SCOPED_TRACE(row.contents.substr(0, 12));
        services().gamesService.saveSnapshot("levelsFile", row.contents, "");
        launchToMenu();
        EXPECT_EQ(snapshot("levelsFile") == levels, row.isFilled);
        EXPECT_EQ(snapshot("levelsFile") == row.contents, !row.isFilled);
        const auto store = nlohmann::json::parse(folder.read("gamesservice.json"));
        EXPECT_EQ(store["snapshots"]["levelsFile"]["description"], std::string(row.isFilled ? "saved" : ""));
    }
}

TEST_F(GamesService, ADamagedStoreIsSetAsideAndTheBoardsStillWork)
{
    const std::string damaged = R"({"scores": {"best-time": ["soon"]}, "snapshots": {}})";
    folder.write("gamesservice.json", damaged);
    internal::CaptureStderr();
    launchToMenu();
    EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("set aside"));
    EXPECT_EQ(folder.read("gamesservice.json.unreadable-1"), damaged);

    context().modulegpgs.submitHighscore(61s);
    launchToMenu();
    EXPECT_THAT(readBoard(&ModuleGpgs::showLeaderboard), Contains("0:01:01"));
}

}  // namespace
}  // namespace game
