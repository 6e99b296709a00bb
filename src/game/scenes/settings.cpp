/*
 * Places three wooden buttons around the centre of the screen, each sliding in from its own edge a
 * little after the one before, and then the arrow back. `addButton` wraps an action so that the
 * click sounds before it runs.
 */
#include "game/scenes/settings.h"

namespace game {

SettingsScene::SettingsScene(const SceneContext& context) : SceneModule(context)
{
    auto& privacy = addButton("ppolicy", texts.settingsprivacy, texts.settingsprivacysize, {0, -118},
                              [&context] { context.runtime.device.openUrl(context.settings.privacyPolicyUrl); });
    widgets.slideIn(privacy, Edge::top, 100ms);

    auto& consent = addButton("pads", texts.pads, texts.padssize, {-205, 118}, [&context, this] {
        context.navigator.gotoConsentQuestion(basics.language(), shortFade);
    });
    widgets.slideIn(consent, Edge::left, 200ms);

    // The lower two are 410 apart and 345 wide, which leaves 65 between them.
    auto& languages = addButton("languages", texts.languages, texts.languagessize, {205, 118}, [&context] {
        // Set before the screen changes, so that it is already true when the language screen
        // starts.
        context.globals.sendfromsettings = true;
        context.navigator.gotoScene(SceneId::language, shortFade);
    });
    widgets.slideIn(languages, Edge::right, 200ms);

    // `sceneButtonListener` clicks by itself; going through `addButton` would sound a second
    // click.
    auto& back = widgets.menuBackButton("gotoMenu", Edge::right, [this] { sceneButtonListener(SceneId::menu); });
    widgets.slideIn(back, Edge::right, 400ms);
}

engine::Button& SettingsScene::addButton(std::string id, std::string_view label, double fontSize, Vec2 offset,
                                         Widgets::Action action)
{
    return view.add<engine::Button>(std::move(id), widgets.woodenLook({345, 185}, label, fontSize),
                                    edges.centre() + offset, [this, action = std::move(action)] {
                                        context.audiomodule.clicksound();
                                        action();
                                    });
}

}  // namespace game
