#include "game/modules/modulegpgs.h"

#include "game/vocabulary.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr auto snapshotDelay = 200ms;

/// Whether the text is empty, is not JSON or is JSON's null. Only parsing and destroying touch the value, since neither
/// recurses, and a snapshot may be nested deeper than the stack would allow.
bool holdsNoValue(const std::string& text)
{
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return value.is_discarded() || value.is_null();
}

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
        if (id && holdsNoValue(gpgs.readSnapshot(*id)))
            gpgs.saveSnapshot(*id, contents, "saved");
    });
}

}  // namespace game
