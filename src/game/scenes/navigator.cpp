#include "game/scenes/navigator.h"

#include "game/scenes/context.h"
#include "game/scenes/gdpr/gdprcheck.h"
#include "game/scenes/gdpr/gdprresult.h"
#include "game/scenes/gdpr/gdprtexts.h"

namespace game {
namespace {

template <class Scene, class... Arguments>
void open(const SceneContext& context, std::string name, Millis fade, const Arguments&... arguments)
{
    context.runtime.scenes.gotoScene(
        std::move(name), [&] { return std::make_unique<Scene>(context, arguments...); }, fade);
}

}  // namespace

void Navigator::gotoScene(SceneId scene, Millis fade)
{
    switch (scene) {
    default:
        (void)fade;
    }
}

void Navigator::gotoConsentQuestion(Language language, Millis fade)
{
    if (const ConsentTexts* texts = findConsentTexts(language))
        open<ConsentQuestionScene>(context, std::string("scenes/gdpr/gdprcheck") + texts->letter, fade, language);
}

void Navigator::gotoConsentResult(Language language, bool consents, Millis fade)
{
    const std::string name = consents ? "scenes/gdpr/gdpryes" : "scenes/gdpr/gdprno";
    if (const ConsentTexts* texts = findConsentTexts(language))
        open<ConsentResultScene>(context, name + texts->letter, fade, language, consents);
}

}  // namespace game
