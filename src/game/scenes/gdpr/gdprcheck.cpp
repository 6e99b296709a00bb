#include "game/scenes/gdpr/gdprcheck.h"

#include "engine/display/shape.h"
#include "game/classes/screen.h"
#include "game/scenes/gdpr/gdprlook.h"
#include "game/scenes/gdpr/gdprtexts.h"

#include <fmt/format.h>

namespace game {

using namespace gdpr;

ConsentQuestionScene::ConsentQuestionScene(const SceneContext& context, Language language)
    : Scene(context.runtime.stage), context(context), language(language)
{
    const ConsentTexts& texts = *findConsentTexts(language);
    view.add<engine::Shape>(context.screen.bounds(), engine::Paint{.fill = paper});
    addParagraphs(texts);
    addButtons(texts);

    const engine::TextStyle small{
        .font = {engine::systemFont, 18}, .color = ink.faded(0.75), .wrapWidth = contentSize.x - 20};
    view.add<engine::Text>(texts.footnote, small, Vec2{centreX, context.screen.maxY - 14}).anchor.y = 1;
}

void ConsentQuestionScene::addParagraphs(const ConsentTexts& texts)
{
    const engine::TextStyle heading{.font = {engine::systemFontBold, 32}, .color = accent, .fitInto = {bodyWidth, 0}};
    view.add<engine::Text>(texts.title, heading, Vec2{centreX, 42});

    const engine::TextStyle paragraph{
        .font = {engine::systemFont, 24}, .color = ink, .align = engine::Align::left, .wrapWidth = bodyWidth};
    const std::string question = fmt::format(fmt::runtime(texts.question), appName);
    auto& body = view.add<engine::Text>(question, paragraph, Vec2{centreX, 78});
    body.anchor.y = 0;
    view.add<engine::Text>(texts.ageLine, paragraph, body.position + Vec2{0, body.size.y + 12}).anchor.y = 0;
}

void ConsentQuestionScene::addButtons(const ConsentTexts& texts)
{
    const engine::TextStyle label{.font = {engine::systemFont, 24}, .color = accent};
    const engine::ButtonLook link{.size = {320, 44},
                                  .paint = engine::Paint{.fill = engine::transparent},
                                  .label = std::string(texts.learnMore),
                                  .labelStyle = label,
                                  .pressedLabelColor = ink};
    auto& learnMore = view.add<engine::Button>("learnmore", link, Vec2{centreX, 402}, [this] {
        context.runtime.device.openUrl(context.settings.privacyPolicyUrl);
    });
    const double underline = context.runtime.stage.graphics.textWidth(link.label, label.font);
    learnMore.add<engine::Shape>(Rect::around({0, 15}, {underline, 2}), engine::Paint{.fill = accent});

    view.add<engine::Button>("gdpryes", filledButton(texts.yes, 40, {bodyWidth, 74}), Vec2{centreX, 470},
                             [this] { answer(true); });

    const engine::Paint outline{.fill = engine::transparent, .cornerRadius = 14, .stroke = accent, .strokeWidth = 2};
    const engine::ButtonLook no{
        .size = {420, 50}, .paint = outline, .label = std::string(texts.no), .labelStyle = label};
    view.add<engine::Button>("gdprno", no, Vec2{centreX, 546}, [this] { answer(false); });
}

void ConsentQuestionScene::answer(bool consents)
{
    context.runtime.preferences.set("gdpr_result", consents);
    context.navigator.gotoConsentResult(language, consents, shortFade);
    context.runtime.scenes.removeScene(*this);
}

}  // namespace game
