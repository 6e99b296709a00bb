#include "game/modules/modulegpgs.h"

#include "game/vocabulary.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr auto snapshotDelay = 200ms;

}  // namespace

ModuleGpgs::ModuleGpgs(engine::GamesService& gpgs, const Settings& settings, engine::Timers& timers,
                       const CipheredSave& saves)
    : gpgs(gpgs),
      settings(settings),
      timers(timers),
      powersAtStartUp(saves.read<Powers>().toJson()),
      levelsAtStartUp(saves.read<Levels>().toJson())
{}

void ModuleGpgs::initializeGpgs()
{
    if (std::exchange(gpgsone, true))
        return;
    gpgs.start([this](bool succeeded) {
        if (!succeeded)
            return;
        snapshotTimer = timers.after(snapshotDelay, [this] {
            fillSnapshotIfEmpty("powersFile", powersAtStartUp);
            fillSnapshotIfEmpty("levelsFile", levelsAtStartUp);
        });
        gpgs.signIn(/*userInitiated=*/true);
    });
}

void ModuleGpgs::fillSnapshotIfEmpty(const std::string& name, const std::string& contents)
{
    gpgs.openSnapshot(name, [this, contents](const std::optional<engine::GamesService::SnapshotId>& id) {
        if (id && !nlohmann::json::accept(gpgs.readSnapshot(*id)))
            gpgs.saveSnapshot(*id, contents, "saved");
    });
}

}  // namespace game
