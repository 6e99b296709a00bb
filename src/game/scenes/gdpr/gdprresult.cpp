#include "game/scenes/gdpr/gdprresult.h"

#include "engine/display/shape.h"
#include "game/classes/screen.h"
#include "game/scenes/gdpr/gdprlook.h"
#include "game/scenes/gdpr/gdprtexts.h"

namespace game {

using namespace gdpr;

ConsentResultScene::ConsentResultScene(const SceneContext& context, Language language, bool consents)
    : Scene(context.runtime.stage)
{
    context.saves.update<Basics>([&](Basics& table) { table.setConsentToPersonalizedAds(consents); });

    const ConsentTexts& texts = *findConsentTexts(language);
    const Rect screen = context.screen.bounds();
    view.add<engine::Shape>(screen, engine::Paint{.fill = paper});

    const engine::TextStyle heading{
        .font = {engine::systemFontBold, 36}, .color = accent, .wrapWidth = screen.size().x / 2};
    view.add<engine::Text>(texts.title, heading, Vec2{centreX, 130});

    const engine::TextStyle paragraph{.font = {engine::systemFont, 24}, .color = ink, .wrapWidth = bodyWidth};
    view.add<engine::Text>(consents ? texts.afterYes : texts.afterNo, paragraph, Vec2{centreX, 340});

    view.add<engine::Button>("gdprclose", filledButton(texts.close, 30, {420, 74}), Vec2{centreX, screen.bottom - 90},
                             [this, &context] {
                                 context.navigator.gotoScene(SceneId::menu, shortFade);
                                 context.runtime.scenes.removeScene(*this);
                             });
}

}  // namespace game
