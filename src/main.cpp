/*
 * Runs the game as a desktop program, from the command line to the exit status. The options are
 * filled in while CLI11 parses and then go to `play`, which finds the folders, locks the saves,
 * loads the settings, builds the window, the sound and the runtime, and loops until the game ends.
 * Trouble on the way is thrown, and `main` turns each kind of exception into a reported line and a
 * status.
 */
#include "desktop/folder_lock.h"
#include "desktop/loop.h"
#include "desktop/message_box.h"
#include "desktop/paths.h"
#include "desktop/services/local_services.h"
#include "desktop/system.h"
#include "engine/core/report.h"
#include "game/config.h"
#include "game/startup.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace {

namespace fs = std::filesystem;

// The executable's tests expect 2 and 3 as plain numbers, so a change here must be made there too.
// Failures of other kinds give `EXIT_FAILURE`.
constexpr int exitAfterBadUsage = 2;
constexpr int exitWhileSavesAreInUse = 3;
constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

struct Options {
    std::optional<fs::path> documentsFolder;
    std::optional<fs::path> settingsFile;
    desktop::WindowOptions window;
};

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // `from_chars` leaves `side` at 0 if it finds no number or one too large for an int, so the
    // range check refuses those as well. The comparison with `end` refuses trailing text, such as
    // the "x2" of "720x2".
    if (std::from_chars(text.data(), end, side).ptr != end || side < shortestSide || side > longestSide)
        return std::nullopt;
    return side;
}

void parseSize(std::string_view text, desktop::WindowOptions& window)
{
    const auto cross = text.find('x');
    // Without an "x", `cross` is `npos` and this takes the whole text. "1280" thus gives a width
    // but no height, and is refused below.
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross != std::string_view::npos ? parseSide(text.substr(cross + 1)) : std::nullopt;
    if (!width || !height) {
        // A `ValidationError` is a `ParseError`, so `main` ends with the status for bad usage.
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size like 1280x720, with sides from {} to {}",
                                                         text, shortestSide, longestSide));
    }
    // Written only once both sides are valid, so a refused size leaves the defaults whole.
    window.width = *width;
    window.height = *height;
}

// The callbacks keep a reference to `options`, which must therefore outlive the parsing.
void describeOptions(CLI::App& commandLine, Options& options)
{
    commandLine.set_version_flag("--version",
                                 fmt::format("{} {} (build {})", game::appName, game::appVersion, game::appBuild));
    commandLine
        .add_option_function<std::string>(
            "--data-dir", [&](const std::string& folder) { options.documentsFolder = folder; },
            "Where saves are kept (default: velmo in the XDG data folder)")
        ->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--settings", [&](const std::string& file) { options.settingsFile = file; },
            "A JSON file of settings (default: settings.json beside the saves, if it is there)")
        ->type_name("FILE");
    // The help text is put together before anything is parsed, so it shows the default size and
    // not the chosen one.
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { parseSize(size, options.window); },
            fmt::format("The size of the window (default: {}x{})", options.window.width, options.window.height))
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
}

void makeDocumentsFolder(const fs::path& folder)
{
    // A folder that exists already is no error. A path that leads through a plain file is one.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("the folder \"{}\" cannot be made: {}", folder.string(), error.message()));
}

game::Settings loadSettings(const std::optional<fs::path>& chosenFile, const fs::path& documentsFolder)
{
    const fs::path file = chosenFile.value_or(documentsFolder / "settings.json");
    // A file named by the user is loaded without a check, so that a wrong name is reported and not
    // passed over. `symlink_status` does not follow links, so a default `settings.json` that is a
    // broken link still counts as present and goes to `load`.
    return chosenFile || fs::exists(fs::symlink_status(file)) ? game::Settings::load(file) : game::Settings{};
}

void play(Options options)
{
    const fs::path resources = desktop::resourceFolder();
    if (!fs::is_directory(resources / "assets"))
        throw std::runtime_error(fmt::format("the folder {} is missing", (resources / "assets").string()));
    const fs::path documents =
        options.documentsFolder ? *options.documentsFolder : desktop::defaultDocumentsFolder("velmo");
    makeDocumentsFolder(documents);
    // Two games on one folder would write over each other's progress.
    const desktop::FolderLock onlyGameOnTheseSaves(documents);
    const game::Settings settings = loadSettings(options.settingsFile, documents);

    options.window.title = game::appName;
    options.window.contentSize = game::contentSize;
    options.window.resourceFolder = resources;
    // Locals are destroyed in reverse order: the app goes before the services and the runtime it
    // uses, and the folder lock outlasts them all.
    desktop::Window window(options.window);
    desktop::Mixer mixer(resources);
    desktop::System system(window.metrics(), resources);

    engine::Runtime runtime(window.graphics(), mixer, system, documents);
    desktop::LocalServices services(runtime, settings.leaderboards());
    const game::App app(runtime, {services.firstAdNetwork, services.secondAdNetwork, services.gamesService}, settings);
    desktop::Loop(runtime, window, mixer).run();
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        Options options;
        CLI::App commandLine(std::string(game::appName), "velmo");
        describeOptions(commandLine, options);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            // `Success` is itself a `ParseError`, so it must be caught here, or the outer handler
            // would report a request for help as bad usage.
            return commandLine.exit(helpOrVersion);
        }
        play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const desktop::FolderInUse& error) {
        engine::reportFailure(error.what());
        // The line on stderr follows the shell's habit; the box reads as a sentence.
        std::string sentence = fmt::format("{}.", error.what());
        // `toupper` is defined only for values of an unsigned char, hence the inner cast. The full
        // stop added above means that the sentence has a first character.
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
        desktop::showMessageBox(std::string(game::appName), sentence);
        return exitWhileSavesAreInUse;
    } catch (const CLI::ParseError& error) {
        engine::reportFailure(fmt::format("{} (see --help)", error.what()));
        return exitAfterBadUsage;
    } catch (const std::exception& error) {
        engine::reportFailure(error.what());
        return EXIT_FAILURE;
    }
}
