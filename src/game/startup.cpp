/*
 * Builds the whole game from a runtime, the outside services and the settings, and takes it down
 * again. The constructor prepares the device and the stage, makes the modules, starts the advert
 * and games-service modules, seeds the random numbers and opens the language scene. The modules
 * are members of one struct and are built in the order of their declaration, so a member whose
 * initializer reads another must stand below it.
 */
#include "game/startup.h"

#include "engine/display/dialog.h"
#include "game/classes/bestiary.h"
#include "game/classes/screen.h"
#include "game/modules/adverts.h"
#include "game/modules/modulegpgs.h"
#include "game/scenes/context.h"

#include <ctime>

namespace game {
namespace {

constexpr engine::Color backgroundGrey{0.3, 0.3, 0.3};

std::time_t calendarSeconds(const engine::Device& device)
{
    return std::chrono::system_clock::to_time_t(device.calendarTime());
}

bool isDecember(std::time_t time)
{
    // `tm_mon` counts the months from 0, so December is 11 and not 12.
    constexpr int december = 11;
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_mon == december;
}

/// Creates whichever of the four files is missing, since the modules that start next read them.
CipheredSave openSaves(engine::Documents& documents, const Settings& settings)
{
    CipheredSave saves(documents, settings.savePassphrase);
    saves.createIfMissing<Basics>();
    saves.createIfMissing<Powers>();
    saves.createIfMissing<Levels>();
    saves.createIfMissing<Achievements>();
    return saves;
}

void handleKey(engine::Runtime& runtime, engine::KeyEvent& key)
{
    const bool isPress = key.phase == engine::KeyEvent::Phase::down;
    // Only the press of a volume key is left unconsumed. Its release, and both phases of other
    // keys, are marked as consumed.
    key.consumed = !(isPress && (key.name == "volumeUp" || key.name == "volumeDown"));
    if (key.name == "back" && !isPress) {
        const auto exit = [&device = runtime.device] { device.requestExit(); };
        runtime.stage.systemLayer.add<engine::Dialog>(
            engine::DialogContent{.title = "Exit", .message = "Really?", .choices = {{"Yes", exit}, {"No"}}});
    }
}

}  // namespace

/// All that lives as long as the app, in the order in which it is started.
struct App::Modules {
    engine::Runtime& runtime;
    Services services;
    Settings settings;

    Globals globals{.edges = ScreenEdges(runtime.device.displayMetrics()),
                    .celebrateOn = isDecember(calendarSeconds(runtime.device))};
    Screen screen{runtime.device, runtime.systemEvents};
    AudioModule audiomodule{runtime.audio, runtime.random, globals.celebrateOn};
    engine::Subscription keyHandler = runtime.keys.listen([this](engine::KeyEvent& key) { handleKey(runtime, key); });
    CipheredSave saves = openSaves(runtime.documents, settings);
    // The consent is read from the saves, so `saves` must be declared above.
    ModuleAds moduleads{services.firstAdNetwork, settings, globals.offer,
                        saves.read<Basics>().consentsToPersonalizedAds()};
    ModuleAdsAM moduleadsAM{services.secondAdNetwork, settings, globals.offer, runtime.timers};
    ModuleAdExtra moduleadextra{runtime, settings, globals.run, globals.offer, saves.read<Basics>().language()};
    Adverts adverts{moduleads, moduleadsAM, moduleadextra, globals.run};
    ModuleGpgs modulegpgs{services.gamesService, settings, runtime.timers, saves};
    Bestiary bestiary{runtime, globals};

    // The context is named here before it is constructed, so the navigator's constructor may bind
    // to it but must not read it.
    Navigator navigator{context};
    SceneContext context{runtime,     settings, globals,    screen,   saves,
                         audiomodule, adverts,  modulegpgs, bestiary, navigator};
};

App::App(engine::Runtime& runtime, const Services& services, Settings settings)
{
    runtime.device.allowIdleTimer();
    runtime.stage.background = backgroundGrey;
    runtime.stage.graphics.setTextureFilter(engine::TextureFilter::nearest);

    // Only the first three members are given here. The others come from their default
    // initializers, which already use these three.
    modules.reset(new Modules{runtime, services, std::move(settings)});
    modules->moduleads.initializeAds();
    modules->moduleadsAM.initializeAdsAM();
    modules->modulegpgs.initializeGpgs();
    // Whole seconds: two starts within the same second get the same seed.
    runtime.random.seed(static_cast<std::uint64_t>(calendarSeconds(runtime.device)));
    modules->navigator.gotoScene(SceneId::language);
}

// The body runs before the member `modules` is destroyed, whose own members then go in reverse
// order of declaration.
App::~App()
{
    // The scenes refer to the modules, so they go first.
    modules->runtime.scenes.removeAll();
}

const SceneContext& App::context() const
{
    return modules->context;
}

}  // namespace game
