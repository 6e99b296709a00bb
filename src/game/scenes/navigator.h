#pragma once

#include "engine/core/time.h"
#include "game/data/language.h"

#include <chrono>

namespace game {

struct SceneContext;
struct SplashParams;

enum class SceneId {
    language,
    menu,
    kindofgame,
    heroes,
    powers,
    leaderboards,
    achievements,
    bosses,
    settings,
    shop,
    gamelevels,
    gamesurvivor,
};

/// From the menu, into a run and out of one.
inline constexpr std::chrono::milliseconds longFade{200};
/// For every other button that changes the screen.
inline constexpr std::chrono::milliseconds shortFade{100};

/// The one place that knows every screen, so that no screen needs to know another.
class Navigator {
public:
    explicit Navigator(const SceneContext& context) : context(context) {}

    void gotoScene(SceneId scene, engine::Millis fade = {});
    void gotoSplash(const SplashParams& params);
    /// Both do nothing while no language is chosen.
    void gotoConsentQuestion(Language language, engine::Millis fade = {});
    void gotoConsentResult(Language language, bool consents, engine::Millis fade = {});

private:
    const SceneContext& context;
};

}  // namespace game
