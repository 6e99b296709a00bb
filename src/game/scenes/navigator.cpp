/*
 * Turns a SceneId, a splash or a consent request into a concrete scene class and hands it to the
 * runtime's scenes. The public methods all end in open, which passes on a name, a factory and a
 * fade time, so a scene is built only when its factory is run. The consent screens also depend on
 * the language, whose texts must be found before anything opens.
 */
#include "game/scenes/navigator.h"

#include "game/scenes/achievements.h"
#include "game/scenes/bosses.h"
#include "game/scenes/context.h"
#include "game/scenes/gamelevels.h"
#include "game/scenes/gamesurvivor.h"
#include "game/scenes/gdpr/gdprcheck.h"
#include "game/scenes/gdpr/gdprresult.h"
#include "game/scenes/gdpr/gdprtexts.h"
#include "game/scenes/heroes.h"
#include "game/scenes/kindofgame.h"
#include "game/scenes/language.h"
#include "game/scenes/launchscreen.h"
#include "game/scenes/leaderboards.h"
#include "game/scenes/menu.h"
#include "game/scenes/powers.h"
#include "game/scenes/settings.h"
#include "game/scenes/shop.h"

namespace game {
namespace {

// Extra arguments reach the scene's constructor after the context. The factory only refers to
// them, and some are parameters of the calling method, so it may not be run after open has
// returned. To keep it for later, it would have to hold copies.
template <class Scene, class... Arguments>
void open(const SceneContext& context, std::string name, Millis fade, const Arguments&... arguments)
{
    context.runtime.scenes.gotoScene(
        std::move(name), [&] { return std::make_unique<Scene>(context, arguments...); }, fade);
}

}  // namespace

void Navigator::gotoScene(SceneId scene, Millis fade)
{
    // There is no default, so a compiler that checks switches over enums can point out a SceneId
    // without a case.
    switch (scene) {
    case SceneId::language:
        return open<LanguageScene>(context, "scenes/language", fade);
    case SceneId::menu:
        return open<MenuScene>(context, "scenes/menu", fade);
    case SceneId::kindofgame:
        return open<KindOfGameScene>(context, "scenes/kindofgame", fade);
    case SceneId::heroes:
        return open<HeroesScene>(context, "scenes/heroes", fade);
    case SceneId::powers:
        return open<PowersScene>(context, "scenes/powers", fade);
    case SceneId::leaderboards:
        return open<LeaderboardsScene>(context, "scenes/leaderboards", fade);
    case SceneId::achievements:
        return open<AchievementsScene>(context, "scenes/achievements", fade);
    case SceneId::bosses:
        return open<BossesScene>(context, "scenes/bosses", fade);
    case SceneId::settings:
        return open<SettingsScene>(context, "scenes/settings", fade);
    case SceneId::shop:
        return open<ShopScene>(context, "scenes/shop", fade);
    case SceneId::gamelevels:
        return open<GameLevelsScene>(context, "scenes/gamelevels", fade);
    case SceneId::gamesurvivor:
        return open<GameSurvivorScene>(context, "scenes/gamesurvivor", fade);
    }
}

void Navigator::gotoSplash(const SplashParams& params)
{
    open<LaunchScreenScene>(context, "scenes/launchScreen", {}, params);
}

void Navigator::gotoConsentQuestion(Language language, Millis fade)
{
    if (const ConsentTexts* texts = findConsentTexts(language))
        open<ConsentQuestionScene>(context, std::string("scenes/gdpr/gdprcheck") + texts->letter, fade, language);
}

void Navigator::gotoConsentResult(Language language, bool consents, Millis fade)
{
    // The answer picks the stem and the language's letter completes it, so each pair of answer and
    // letter has a scene name of its own.
    const std::string name = consents ? "scenes/gdpr/gdpryes" : "scenes/gdpr/gdprno";
    if (const ConsentTexts* texts = findConsentTexts(language))
        open<ConsentResultScene>(context, name + texts->letter, fade, language, consents);
}

}  // namespace game
