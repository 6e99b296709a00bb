#pragma once

#include "engine/host/ad_networks.h"
#include "engine/host/games_service.h"
#include "engine/runtime.h"
#include "game/settings.h"

namespace game {

struct SceneContext;

/// The outside services that a host connects the game to.
struct Services {
    engine::PlacementAdNetwork& firstAdNetwork;
    engine::UnitAdNetwork& secondAdNetwork;
    engine::GamesService& gamesService;
};

/// The game. Making one runs the start-up sequence and opens the first screen; from then on the runtime drives it.
class App {
public:
    App(engine::Runtime& runtime, const Services& services, Settings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// All that the screens share, for tests and tools.
    const SceneContext& context() const;

private:
    struct Modules;

    std::unique_ptr<Modules> modules;
};

}  // namespace game
