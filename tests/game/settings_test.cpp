/*
 * Checks how settings are loaded from a JSON file: named values replace the defaults, and anything
 * malformed raises an error that names the file and the problem without revealing the passphrase.
 */
#include "game/settings.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

using namespace testing;

TEST(Settings, AFileChangesOnlyWhatItNames)
{
    const support::ScratchFolder folder;
    folder.write("settings.json", R"({"probeHost": "localhost", "secondAdNetworkAppId": "app"})");
    const Settings settings = Settings::load(folder.path / "settings.json");
    EXPECT_EQ(settings.probeHost, "localhost");
    EXPECT_EQ(settings.secondAdNetworkAppId, "app");
    EXPECT_EQ(settings.firstAdNetworkGameId, "");
    EXPECT_EQ(settings.savePassphrase, Settings().savePassphrase);
}

TEST(Settings, AnErrorSaysWhatIsWrongAndNeverQuotesThePassphrase)
{
    // The first two entries break off or go wrong right behind the passphrase, where a parser's
    // own message might quote the text it last read. The others are valid JSON of the wrong shape,
    // type or key.
    const std::map<std::string, std::string> complaints{
        {R"({"savePassphrase": "8675309)", "JSON"},
        {R"({"savePassphrase": "8675309\q"})", "JSON"},
        {R"(["8675309"])", "JSON"},
        {R"({"savePassphrase": 8675309})", "\"savePassphrase\" as a string"},
        {R"({"savePasphrase": "8675309"})", "unknown setting \"savePasphrase\""},
    };
    const support::ScratchFolder folder;
    const auto load = [&] { Settings::load(folder.path / "settings.json"); };
    // The folder is still empty here, so this is the case of a missing file.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    for (const auto& [contents, complaint] : complaints) {
        folder.write("settings.json", contents);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(
                              AllOf(HasSubstr("settings.json"), HasSubstr(complaint), Not(HasSubstr("8675309")))));
    }
}

}  // namespace
}  // namespace game
