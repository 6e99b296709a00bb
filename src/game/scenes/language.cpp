#include "game/scenes/language.h"

#include <algorithm>

namespace game {
namespace {

struct Flag {
    Language language;
    const char* id;
    const char* picture;
    Vec2 offset;  ///< from the middle of the screen
};

constexpr std::array flags{
    Flag{Language::english, "english", "assets/images/flags/englandflag.png", {-272, -104}},
    Flag{Language::russian, "russian", "assets/images/flags/russiaflag.png", {0, -104}},
    Flag{Language::greek, "greek", "assets/images/flags/greeceflag.png", {272, -104}},
    Flag{Language::spanish, "spanish", "assets/images/flags/spainflag.png", {0, 104}},
};

bool isAmong(std::string_view code, std::initializer_list<std::string_view> codes)
{
    return std::ranges::find(codes, code) != codes.end();
}

Language likelyLanguage(const engine::Locale& locale)
{
    if (isAmong(locale.language, {"el", "el-GR"}) || locale.country == "GR")
        return Language::greek;
    if (isAmong(locale.language, {"ru", "ru-RU"}) || locale.country == "RU")
        return Language::russian;
    if (isAmong(locale.language, {"es", "es-ES", "es-MX"}) || isAmong(locale.country, {"ES", "MX"}))
        return Language::spanish;
    return Language::english;
}

}  // namespace

LanguageScene::LanguageScene(const SceneContext& context) : SceneModule(context)
{
    for (const Flag& flag : flags) {
        widgets.addPanel(Rect::around(edges.centre() + flag.offset, {236, 172}));
        view.add<engine::Button>(flag.id, engine::ButtonLook{.size = {200, 140}, .image = flag.picture},
                                 edges.centre() + flag.offset, [this, &flag] { choose(flag.language); });
    }
    // The only way out is a flag.
    addBackButton().alpha = 0;

    const Flag& hinted = *std::ranges::find(flags, likelyLanguage(context.runtime.device.locale()), &Flag::language);
    addHintHand(edges.centre() + hinted.offset + Vec2{0, 10}, 1000ms);
}

void LanguageScene::didShow()
{
    SceneModule::didShow();
    if (basics.language() != Language::unchosen && !context.globals.sendfromsettings)
        context.navigator.gotoScene(SceneId::menu);
}

void LanguageScene::choose(Language language)
{
    context.audiomodule.clicksound();
    context.saves.update<Basics>([&](Basics& table) { table.setLanguage(language); });
    context.globals.sendfromsettings = false;
    context.navigator.gotoScene(SceneId::menu);
}

}  // namespace game
