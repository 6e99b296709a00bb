/*
 * Stacks the layers that cover the play and switches them as the scene asks. Later children lie
 * above earlier ones, so the flash shows over the cover, and the buttons and hand over both. The
 * buttons are all made hidden, and a press only passes its choice to the scene's callback. A run
 * goes from uncover to fadeToBlack and, through that fade's callback, to showGameOverChoices, and
 * uncover resets this state for a continue.
 */
#include "game/scenes/play/run_overlay.h"

#include "engine/display/stage.h"
#include "game/scenes/widgets.h"

namespace game {
namespace {

using engine::Button;
using engine::ButtonLook;
using engine::Color;

constexpr Vec2 wideButtonSize{327, 175};
constexpr double roundButtonSide = 140;

ButtonLook wideButton(const std::string& picture, std::string_view label, const Visit& visit)
{
    return {.size = wideButtonSize,
            .image = "assets/images/menu/" + picture + ".png",
            .label = std::string(label),
            .labelStyle = visit.textStyle(20),
            .labelOffset = {0, -25},
            .pressedLabelColor = Color{0, 1, 0}};
}

ButtonLook roundButton(const std::string& picture)
{
    return iconLook("assets/images/menu/" + picture, roundButtonSide);
}

}  // namespace

RunOverlay::RunOverlay(engine::Stage& stage, const ScreenEdges& edges, const Visit& visit, ContinueOffer& offer,
                       Millis handDelay, std::function<void(Choice)> onChoice)
    : Group(stage), edges(edges), offer(offer)
{
    cover = add<engine::Shape>(stage.screen, engine::Paint{.fill = engine::black});
    hurtFlash = add<engine::Shape>(stage.screen, engine::Paint{.fill = {0.9, 0, 0}});
    hurtFlash->alpha = 0;
    addPrompt(visit);
    addButtons(visit, onChoice);
    hintHand = add<HintHand>(edges.centre() + Vec2{0, 113});
    hintHand->startHandGesture(handDelay);
}

void RunOverlay::addPrompt(const Visit& visit)
{
    prompt = add<engine::Group>(edges.centre());
    // A dark copy goes in first and a light one over it, 4 left and 2 up, which reads as a hard
    // shadow. Only the font is taken from the visit's style, not its soft shadow. Both copies sit
    // in one group, so they blink together.
    const auto addCopy = [&](Color color, Vec2 offset) {
        prompt->add<engine::Text>(visit.langTexts.touchtostart,
                                  engine::TextStyle{.font = visit.textStyle(40).font, .color = color}, offset);
    };
    addCopy(Color::hex(0x494d7e), {4, 2});
    addCopy(Color::hex(0xfbf5ef), {});
    prompt->blink(2500ms);
}

void RunOverlay::addButtons(const Visit& visit, const std::function<void(Choice)>& onChoice)
{
    // Each button keeps its own copy of onChoice, because the reference leads to the constructor's
    // parameter, which is gone by the time of a press.
    const auto addHidden = [&](const char* id, Choice choice, const ButtonLook& look, Vec2 place) -> Button& {
        auto& button = add<Button>(id, look, place, [onChoice, choice] { onChoice(choice); });
        button.isVisible = false;
        return button;
    };
    const GeneralTexts& texts = visit.langTexts;
    // The wide button sits 175 / 1.8 = 97.2 above the centre. The round ones sit 87.5 + 77.8 =
    // 165.3 below that, or 68.1 under the centre. They stand 155.6 apart, which leaves 15.6
    // between two buttons 140 wide.
    const Vec2 upper = edges.centre() - Vec2{0, wideButtonSize.y / 1.8};
    const Vec2 lower = upper + Vec2{0, wideButtonSize.y / 2 + roundButtonSide / 1.8};
    const Vec2 aside{roundButtonSide / 1.8, 0};

    // Both continue buttons take the same place, so they must not be visible together. This class
    // itself shows only the first.
    offer.adcontinueBtn =
        addHidden("watchanad", Choice::watchanad, wideButton("adcontinueBtn", texts.watchanadcontinue, visit), upper);
    offer.continueafteradBtn = addHidden("watchedad", Choice::watchedad,
                                         wideButton("continueafteradBtn", texts.touchandcontinue, visit), upper);
    backButton = addHidden("backtomenu", Choice::backtomenu, roundButton("button_left"), lower + aside);
    continuethegameBtn =
        addHidden("continuethegame", Choice::continuethegame, roundButton("button_play"), lower - aside);
}

void RunOverlay::uncover()
{
    cover->animate({.alpha = 0, .time = coverFadeTime});
    prompt.remove();
    isGameOverScreen = false;
    for (const Handle<Button>& button : {offer.adcontinueBtn, offer.continueafteradBtn, backButton})
        button->isVisible = false;
    // The hand is moved out of sight rather than removed, because pointAt brings it back at the
    // next game over.
    hintHand->position.y = edges.farBelow();
}

// A hit may land while the last flash still fades. Dropping that fade lets each hit start again
// from full red.
void RunOverlay::flashHurt()
{
    hurtFlash->cancelTransitions();
    hurtFlash->alpha = 1;
    hurtFlash->animate({.alpha = 0, .time = 250ms});
}

// The red of the last hit is cleared so that it does not tint the black. The hero may also die
// within the three seconds in which the cover lifts, and that animation has to go or it would pull
// against this one.
void RunOverlay::fadeToBlack(std::function<void()> onBlack)
{
    hurtFlash->cancelTransitions();
    hurtFlash->alpha = 0;
    cover->cancelTransitions();
    cover->animate({.alpha = 1, .time = coverFadeTime, .onComplete = std::move(onBlack)});
}

void RunOverlay::showGameOverChoices(bool mayContinue)
{
    isGameOverScreen = true;
    backButton->isVisible = true;
    offer.adcontinueBtn->isVisible = mayContinue;
    // With no continue on offer, the back button moves up into the empty place. It is not moved
    // back, as no run follows.
    if (!mayContinue)
        backButton->position.y = offer.adcontinueBtn->position.y;
    pointAt(mayContinue ? *offer.adcontinueBtn : *backButton);
}

void RunOverlay::showPause(bool paused)
{
    continuethegameBtn->isVisible = paused;
    // On the game-over screen the back button has to outlast the end of a pause.
    backButton->isVisible = paused || isGameOverScreen;
}

void RunOverlay::dismiss()
{
    prompt.remove();
    hintHand->stopHandGesture();
    // Cancelling has to come before the new fade, or it would drop that one too.
    cancelTransitions();
    animate({.alpha = 0, .time = 190ms});
}

void RunOverlay::pointAt(const Button& button)
{
    // The hand goes half the button's size right and down, (163.5, 87.5) for a wide one, then back
    // by a quarter of its own size.
    hintHand->position = button.position + button.size / 2 - hintHand->size / 4;
}

}  // namespace game
