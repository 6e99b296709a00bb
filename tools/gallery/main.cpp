// Plays the real game to each of its screens, and saves a picture of it.

#include "desktop/window.h"
#include "gallery/shots.h"
#include "game/config.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;
using game::Language;

// Each picture gets a rig of its own, so nothing done to reach one screen carries over to the
// next. Only the window is shared, and it is saved straight after the draw, before another shot
// can paint over it.
void take(const gallery::Shot& shot, Language language, desktop::Window& window, const fs::path& png)
{
    support::PlayRig rig;
    rig.graphics = &window.graphics();
    rig.device.screenPixels = window.size();
    shot.reach(rig, language);
    rig.runtime().stage.draw();
    window.saveScreenshot(png);
}

}  // namespace

int main(int argc, char** argv)
try {
    const std::map<std::string, Language> languages{
        {"en", Language::english}, {"el", Language::greek}, {"ru", Language::russian}, {"es", Language::spanish}};
    std::string output;
    std::pair size{1280, 720};
    std::vector<std::string> codes{"en", "el", "ru", "es"};
    std::string only;
    CLI::App options("Renders every screen of the game as <output>/<language>-<screen>.png.");
    options.add_option("output", output, "The folder for the pictures")->required();
    // The delimiter splits 800x600 into the pair 800 and 600.
    options.add_option("--size", size, "The size of the window, such as 1280x720")->delimiter('x');
    // The check admits only keys of the map, so the lookup by code further down always finds its
    // language.
    options.add_option("--languages", codes, "Such as en,ru")->delimiter(',')->check(CLI::IsMember(languages));
    options.add_option("--only", only, "Render only the screens whose name holds this text");
    CLI11_PARSE(options, argc, argv);

    // Must come before the window is made. SDL's dummy driver needs no display, and the 0 lets a
    // value already set in the environment win.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    desktop::Window window({.title = "Gallery",
                            .contentSize = game::contentSize,
                            .width = size.first,
                            .height = size.second,
                            .resourceFolder = desktop::resourceFolder()});
    fs::create_directories(output);
    // Without --only the text is empty, which is found in every name, so all the screens are
    // rendered.
    for (const auto& shots : {gallery::menuShots(), gallery::playShots(), gallery::serviceShots()})
        for (const gallery::Shot& shot : shots)
            if (shot.name.find(only) != std::string::npos)
                for (const std::string& code : codes)
                    take(shot, languages.at(code), window,
                         fs::path(output) / fmt::format("{}-{}.png", code, shot.name));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Reached from anywhere in main, as the try spans its whole body. Pictures saved before the
    // failure stay in the folder.
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
