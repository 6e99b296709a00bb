/*
 * Builds the hub screen and keeps its music and sound switches in step with the saved settings.
 * The constructor adds the pieces from back to front, with delays that bring the ropes and
 * ornaments in after the signs and the title last. Buttons that lead to another screen go through
 * addButton and the navigator, while a switch saves the flipped setting and then calls
 * applySwitches. didShow and willHide first start music and then apply the settings again, so that
 * the player's choice has the last word.
 */
#include "game/scenes/menu.h"

#include "engine/display/shape.h"
#include "game/config.h"
#include "game/scenes/audio_switches.h"

#include <algorithm>

namespace game {
namespace {

using engine::Button;
using engine::Image;
using engine::Text;

// The six main buttons hang in three columns and two rows.
constexpr double middleColumn = contentSize.x / 2;
// Signs are 220 wide, so columns 284 apart leave gaps of 64. A rope of 100 laid across a gap tucks
// 18 under its neighbour at either end.
constexpr double columnStep = 284;
constexpr double upperRow = 304;
constexpr double lowerRow = 530;
constexpr Vec2 playPlace{middleColumn, upperRow};
constexpr Vec2 powersPlace{middleColumn - columnStep, upperRow};
constexpr Vec2 achievementsPlace{middleColumn + columnStep, upperRow};

constexpr Vec2 signSize{220, 118};
constexpr Vec2 iconSize{60, 60};
constexpr Vec2 leftEnd{-60, 0};    ///< where a sign carries its icon
constexpr Vec2 besideIcon{30, 0};  ///< and then its label
constexpr Vec2 belowOrnament{0, 8};
constexpr double cornerButtonSide = 120;
constexpr double cornerInset = 72;

std::string menuPicture(const std::string& name)
{
    return "assets/images/menu/" + name;
}

// The node is made transparent at once, not when the animation starts, so that it stays hidden
// during the delay.
void fadeIn(engine::Node& node, Millis delay, Millis time = 1000ms)
{
    node.alpha = 0;
    node.animate({.alpha = 1, .time = time, .delay = delay});
}

/// The ornaments appear once their signs have come to rest.
void revealOrnament(engine::Node& ornament)
{
    fadeIn(ornament, 1400ms, 2000ms);
}

// An untouched save is not all zeros: the level number counts as untouched at 1, the best time and
// the XP at 0. One hero with progress in one of the three is enough to make this false.
bool hasDoneNothing(const Levels& levels, const Powers& powers)
{
    return std::ranges::all_of(heroes, [&](const HeroInfo& info) {
        return levels.number(Levels::levelKey(info.hero)) == 1 && levels.number(Levels::bestTimeKey(info.hero)) == 0 &&
               powers.number(Powers::xpKey(info.hero)) == 0;
    });
}

// A stat that was never raised is at level 1, so the first one found at another level settles the
// answer.
bool hasBoughtNothing(const Powers& powers)
{
    for (const HeroInfo& info : heroes)
        for (const Stat stat : stats)
            if (powers.number(Powers::levelKey(info.hero, stat)) != 1)
                return false;
    return true;
}

// Whatever is not on becomes on, unknown included, so both toggles turn unknown away before they
// call this.
Switch flipped(Switch state)
{
    return state == Switch::on ? Switch::off : Switch::on;
}

}  // namespace

MenuScene::MenuScene(const SceneContext& context) : SceneModule(context)
{
    // The handlers made by addButton ignore presses while this flag is false, so the menu has to
    // raise it itself.
    context.globals.run.gameActive = true;
    // The ropes go in first, so that the signs and the play button added after them cover their
    // ends.
    addRopes();
    addLeftSigns();
    addMiddleButtons();
    addRightSigns();
    addTitle();
    addCornerButtons();
    addHintHand(hintedPlace(), 4000ms);
}

void MenuScene::didShow()
{
    context.audiomodule.menumusic2();
    applySwitches();
}

void MenuScene::willHide()
{
    SceneModule::willHide();
    context.audiomodule.menumusic();
    // Or music that is switched off would be heard until the next screen has faded in.
    applyAudioSwitches(context.runtime.audio, basics);
}

void MenuScene::addRopes()
{
    // A rope is placed short of its goal by the whole of way, and then moves there. The upright
    // ones end at y 436 and start 80 higher, at 356, where the play button hides them.
    const auto addRope = [&](Vec2 place, Vec2 way, double rotation) {
        auto& rope = view.add<Image>(menuPicture("rope.png"), Vec2{20, 100}, place - way);
        rope.rotation = rotation;
        fadeIn(rope, 1400ms, 100ms);
        rope.animate({.x = place.x, .y = place.y, .time = 1000ms, .delay = 1400ms, .easing = engine::easing::easeOut});
    };
    // Each comes out from behind a button of the middle column.
    constexpr double way = 80;
    for (const double side : {-1, 1}) {
        addRope({middleColumn + side * 42, lowerRow - 94}, {0, way}, 0);
        for (const double y : {upperRow - 24, upperRow + 24, lowerRow - 24, lowerRow + 24})
            addRope({middleColumn + side * columnStep / 2, y}, {side * way, 0}, 90);
    }
}

void MenuScene::addLeftSigns()
{
    auto& powers =
        addSign("powersscene", widgets.woodenLook(signSize, texts.menugamepowers, texts.menugamepowerssize, besideIcon),
                powersPlace, SceneId::powers, Edge::left);
    revealOrnament(powers.add<Image>(menuPicture("heart.png"), iconSize, leftEnd));

    auto& leaders = addSign("leaderscene",
                            widgets.woodenLook(signSize, texts.menugameleader, texts.menugameleadersize, belowOrnament),
                            {powersPlace.x, lowerRow}, SceneId::leaderboards, Edge::left);
    // The digits stand like a podium: the 1 is in the middle, larger than its neighbours and 6
    // higher.
    const auto addDigit = [&](const char* digit, double size, std::uint32_t medal, Vec2 place) {
        revealOrnament(leaders.add<Text>(digit, widgets.lettering(size, 0, engine::Color::hex(medal)), place));
    };
    addDigit("2", 26, 0xdfe6f0, {-30, -27});
    addDigit("1", 34, 0xffc845, {0, -33});
    addDigit("3", 26, 0xf0a066, {30, -27});
}

void MenuScene::addMiddleButtons()
{
    fadeIn(addButton("startgame", iconLook(menuPicture("button_play"), 220), playPlace, SceneId::kindofgame), 100ms);

    auto& sign =
        addSign("heroesscene", widgets.woodenLook(signSize, texts.menugameheroes, texts.menugameheroessize, besideIcon),
                {middleColumn, lowerRow}, SceneId::heroes, Edge::bottom);
    revealOrnament(widgets.addIdleHero(sign, basics.heroOrFirst(), leftEnd));
}

void MenuScene::addRightSigns()
{
    // The shop has nothing to sell yet, so its sign stays transparent.
    auto& shop = addButton("shopscene", widgets.woodenLook(signSize, "THE SHOP", 20, besideIcon), achievementsPlace,
                           SceneId::shop);
    shop.add<Image>(menuPicture("gemblue.png"), iconSize, leftEnd);
    shop.alpha = 0;

    auto& feats = addSign("achievescene",
                          widgets.woodenLook(signSize, texts.menugameachie, texts.menugameachiesize, belowOrnament),
                          achievementsPlace, SceneId::achievements, Edge::right);
    for (const auto& [side, place] : {std::pair{34.0, Vec2{-40, -38}}, {44, {0, -42}}, {34, {40, -38}}})
        revealOrnament(feats.add<Image>(menuPicture("star.png"), Vec2{side, side}, place));

    // This sign mirrors the heroes' one: the negated offsets put the label left of the middle and
    // the icon at the right end.
    auto& foes =
        addSign("bossscene", widgets.woodenLook(signSize, texts.menugamebosses, texts.menugamebossessize, -besideIcon),
                {achievementsPlace.x, lowerRow}, SceneId::bosses, Edge::right);
    // A pale disc sets the brown bear off from the wood.
    const engine::Paint disc{.fill = engine::Color::hex(0xfbe3b5), .cornerRadius = iconSize.x / 2};
    // The disc has to be added before the portrait to lie beneath it. Its corner radius of 30 is
    // half its side, which rounds the square into a circle.
    revealOrnament(foes.add<engine::Shape>(Rect::around(-leftEnd, iconSize), disc));
    revealOrnament(foes.add<Image>(infoOf(Boss::brown).portraitFile(), iconSize, -leftEnd));
}

void MenuScene::addCornerButtons()
{
    const double y = edges.top + cornerInset;
    auto& settings = addButton("settingsscene", iconLook(menuPicture("button_settings"), cornerButtonSide),
                               {edges.right - cornerInset, y}, SceneId::settings);
    widgets.slideIn(settings, Edge::top, 1600ms);

    const Vec2 first{edges.left + cornerInset, y};
    music = addSwitch("music", "button_music", first, &MenuScene::toggleMusic);
    // The second switch stands 122 to the right of the first: one button's width and a gap of 2.
    sounds = addSwitch("effects", "button_sound", first + Vec2{cornerButtonSide + 2, 0}, &MenuScene::toggleSounds);
}

void MenuScene::addTitle()
{
    constexpr Vec2 logoSize{540, 160};
    auto& sign = view.add<engine::Group>(Vec2{edges.cx, edges.top / 2 + 96});
    // On a narrow screen it makes room for the switches.
    const double room = edges.acw - 2 * (cornerInset + 1.5 * cornerButtonSide + 8);
    // The sign shrinks but never grows. Its room is the screen's width less 260 on either side,
    // because it is centred and the switches take up the left. A width of 1060 or more keeps the
    // full 540, while 790 leaves 270 and so a scale of 0.5.
    sign.scale = Vec2{1, 1} * std::min(room / logoSize.x, 1.0);

    fadeIn(sign.add<Image>(menuPicture("velmologo.png"), logoSize), 1800ms);
    auto& title = sign.add<Text>(texts.menugametitle, widgets.lettering(texts.menugametitlesize, 440), Vec2{0, -20});
    fadeIn(title, 2400ms);
    fadeIn(sign.add<Text>(texts.menugametitle2, widgets.lettering(texts.menugametitlesize2, 400, Widgets::gold),
                          Vec2{0, 33}),
           2800ms);

    // The hat hangs near the left end of the title, so its place depends on the width of the
    // finished text: a title 300 wide puts it at x -140. The title must therefore be added first.
    auto& hat = sign.add<Image>("assets/images/gui/santahat.png", Vec2{70, 60}, Vec2{10 - title.size.x / 2, -61});
    hat.rotation = -18;
    hat.alpha = 0;
    if (context.globals.celebrateOn)
        fadeIn(hat, 3000ms);
}

// Makes a button that leads to another screen. The two flags are read at the press, not when the
// button is built, so a change made while the menu is open takes effect.
Button& MenuScene::addButton(std::string id, const engine::ButtonLook& look, Vec2 place, SceneId destination)
{
    return view.add<Button>(std::move(id), look, place, [this, destination] {
        if (!context.globals.run.gameActive || context.globals.run.AEgameActive)
            return;
        context.audiomodule.clicksound();
        context.navigator.gotoScene(destination, longFade);
    });
}

Button& MenuScene::addSign(std::string id, const engine::ButtonLook& look, Vec2 place, SceneId destination, Edge from)
{
    Button& sign = addButton(std::move(id), look, place, destination);
    // This 400ms belongs with the 1400ms of the ropes and ornaments, which are meant to follow
    // once the signs are at rest. Change them together.
    widgets.slideIn(sign, from, 400ms);
    return sign;
}

// Builds both halves of a switch in one place with the same toggle, so a press flips the setting
// whichever half is showing. For music the ids are musicBtn and musicOverBtn, and the second
// picture is button_music_off.
MenuScene::SwitchButtons MenuScene::addSwitch(const std::string& name, const std::string& picture, Vec2 place,
                                              void (MenuScene::*toggle)())
{
    const auto add = [&](const std::string& id, const std::string& stem) -> Button& {
        auto& button = view.add<Button>(id, iconLook(menuPicture(stem), cornerButtonSide), place, [this, toggle] {
            if (!context.globals.run.AEgameActive)
                (this->*toggle)();
        });
        widgets.slideIn(button, Edge::top, 1600ms);
        return button;
    };
    return {add(name + "Btn", picture), add(name + "OverBtn", picture + "_off")};
}

// Picks the place for the hint hand from a fresh read of the saves. A player who has done nothing
// is sent to the play button, one with progress but no raised stat to the powers sign, and
// otherwise there is no place. The order matters, because a new player has bought nothing either.
std::optional<Vec2> MenuScene::hintedPlace() const
{
    const auto powers = context.saves.read<Powers>();
    if (hasDoneNothing(context.saves.read<Levels>(), powers))
        return playPlace + Vec2{45, 35};
    if (hasBoughtNothing(powers))
        return powersPlace + Vec2{30, 22};
    return std::nullopt;
}

void MenuScene::toggleMusic()
{
    // While the setting is unknown there is nothing to flip, and the press passes without a click.
    if (basics.music() == Switch::unknown)
        return;
    context.audiomodule.clicksound();
    // The new value is worked out from the scene's own copy and written into the saved table. What
    // update returns then replaces the copy, which applySwitches and the next press read.
    basics = context.saves.update<Basics>([&](Basics& table) { table.setMusic(flipped(basics.music())); });
    applySwitches();
}

void MenuScene::toggleSounds()
{
    // The click is started before the setting changes, so it also accompanies the press that turns
    // sounds off. Unlike in toggleMusic, it comes even when the setting is unknown.
    context.audiomodule.clicksound();
    if (basics.sounds() == Switch::unknown)
        return;
    basics = context.saves.update<Basics>([&](Basics& table) { table.setSounds(flipped(basics.sounds())); });
    applySwitches();
}

// Carries the scene's copy of the settings to the audio and to both switches. It saves nothing, so
// a caller has to update basics first.
void MenuScene::applySwitches()
{
    applyAudioSwitches(context.runtime.audio, basics);
    music.show(basics.music());
    sounds.show(basics.sounds());
}

void MenuScene::SwitchButtons::show(Switch state) const
{
    // Each half is hidden only by the opposite state: on hides the off button, off hides the on
    // button, and unknown hides neither.
    on->isVisible = state != Switch::off;
    off->isVisible = state != Switch::on;
}

}  // namespace game
