/*
 * Prepares what the menu screens share, and ties their audio and hint hand to the moments when a
 * screen is shown or hidden. The scene's own constructor runs after this one, so its pieces lie
 * over the backdrop.
 */
#include "game/scenes/scenemodule.h"

#include "game/scenes/audio_switches.h"

namespace game {

// Members are initialised in the order of their declaration: `basics` must stay ahead of `texts`
// and `widgets`, which take the language from it.
SceneModule::SceneModule(const SceneContext& context)
    : Scene(context.runtime.stage),
      context(context),
      edges(context.globals.edges),
      basics(context.saves.read<Basics>()),
      texts(textsOf(basics.language())),
      widgets(context.runtime.stage, view, edges, fontOf(basics.language()))
{
    widgets.menuBackdrop();
}

void SceneModule::didShow()
{
    applyAudioSwitches(context.runtime.audio, basics);
}

void SceneModule::willHide()
{
    // The handle is empty on screens that never called `addHintHand`.
    if (hand)
        hand->stopHandGesture();
    view.cancelTransitions();
}

void SceneModule::didHide()
{
    context.audiomodule.stopall();
}

engine::Button& SceneModule::addBackButton(Edge side)
{
    return widgets.menuBackButton("backtomenu", side, [this] { sceneButtonListener(SceneId::menu); });
}

void SceneModule::slideInBackButton(Edge side)
{
    widgets.slideIn(addBackButton(side), side, 400ms);
}

void SceneModule::addHintHand(std::optional<Vec2> fingertip, Millis delay)
{
    hand = view.add<HintHand>(fingertip.value_or(Vec2{edges.cx, edges.farBelow()}));
    // It pulses about its fingertip, which so stays on the button.
    hand->anchor = {0.3, 0.05};
    hand->alpha = 0;
    hand->startHandGesture(delay);
}

void SceneModule::sceneButtonListener(SceneId scene)
{
    context.audiomodule.clicksound();
    context.navigator.gotoScene(scene, shortFade);
}

}  // namespace game
