/*
 * Drives the game by hand: here the runtime steps only inside `waitUntil`, which waits, taps and
 * the launch to the menu all go through. Whatever touches the runtime needs a launch first, since
 * `quit` destroys it. Buttons and texts are looked up in the display tree anew on each call, so
 * nothing found is kept from one scene to the next.
 */
#include "support/rig.h"

namespace support {

using engine::Button;
using engine::Node;
using engine::Text;

// Each member is built from the ones before it, so their order in the struct matters, and they are
// destroyed in reverse. The start event goes out once the app exists.
Rig::Running::Running(Rig& rig)
    : runtime(*rig.graphics, *rig.speakers, rig.device, rig.folder.path),
      services(runtime, rig.settings.leaderboards()),
      app(runtime, {services.firstAdNetwork, services.secondAdNetwork, services.gamesService}, rig.settings)
{
    runtime.systemEvents.send(engine::SystemEvent::applicationStart);
}

void Rig::launch()
{
    // Clears the sounds noted in an earlier run. It is assigned in place, so `speakers` still
    // points to it.
    audio = {};
    running = std::make_unique<Running>(*this);
}

void Rig::quit()
{
    running.reset();
}

void Rig::relaunch()
{
    // `launch` builds the new game before it drops an old one, so without this both would be alive
    // on the same folder. With nothing running, it does nothing.
    quit();
    launch();
}

void Rig::launchToMenu(game::Language language)
{
    given<game::Basics>([&](game::Basics& basics) { basics.setLanguage(language); });
    relaunch();
    wait(3s);
}

void Rig::wait(Millis time)
{
    waitUntil([] { return false; }, time);
}

bool Rig::waitUntil(const std::function<bool()>& condition, Millis limit)
{
    const Millis deadline = runtime().timers.now() + limit;
    // The condition comes before the deadline, so it is tested at least once, even with a limit of
    // zero, and still counts at the last moment.
    while (!condition()) {
        if (runtime().timers.hasReached(deadline))
            return false;
        runtime().step();
    }
    return true;
}

void Rig::touch(engine::Touch::Phase phase, Vec2 place, int finger)
{
    runtime().stage.touch({phase, place, finger});
}

void Rig::tapAt(Vec2 place, int finger)
{
    press(place, finger);
    release(place, finger);
}

void Rig::tap(std::string_view buttonId)
{
    std::optional<Vec2> place;
    const auto isAtRest = [&] {
        const Button* button = reachableButton(buttonId);
        // Stores the new place and returns the one from a step earlier. A button seen at 300, 310
        // and 310 is tapped at the third look; one that drops out of reach starts over.
        const std::optional<Vec2> before =
            std::exchange(place, button != nullptr ? std::optional(button->toScreen().offset) : std::nullopt);
        return place && place == before;
    };
    if (!waitUntil(isAtRest, 5s))
        throw std::runtime_error("no button \"" + std::string(buttonId) + "\" can be reached on " + scene());
    tapAt(*place);
    // Without a change of scene this returns at once, and no step passes.
    waitUntil([&] { return !runtime().scenes.isChanging(); }, 1s);
}

void Rig::pressAndReleaseKey(const std::string& name)
{
    runtime().sendKey({name, engine::KeyEvent::Phase::down});
    runtime().sendKey({name, engine::KeyEvent::Phase::up});
}

bool Rig::isOnScreen(const Node& node)
{
    return node.isShown() && node.boxOnScreen().overlaps(runtime().stage.screen);
}

std::vector<std::string> Rig::textsOnScreen()
{
    std::vector<std::string> texts;
    for (const Text* text : onScreen<Text>())
        texts.push_back(text->text());
    return texts;
}

Text* Rig::textStarting(std::string_view beginning)
{
    // The search runs from bottom to top, so the last match is the topmost.
    Text* topmost = nullptr;
    for (Text* text : onScreen<Text>())
        if (text->text().starts_with(beginning))
            topmost = text;
    return topmost;
}

Button* Rig::reachableButton(std::string_view id)
{
    const engine::Stage& stage = runtime().stage;
    for (Button* button : all<Button>()) {
        const Vec2 centre = button->toScreen().offset;
        // Buttons may share an id; the one returned is what the stage itself would give a touch at
        // that point.
        if (button->id() == id && stage.screen.contains(centre) && stage.touchTarget(centre) == button)
            return button;
    }
    return nullptr;
}

std::vector<std::string> Rig::reachableButtons()
{
    std::vector<std::string> ids;
    for (const Button* button : onScreen<Button>())
        if (reachableButton(button->id()) == button)
            ids.push_back(button->id());
    return ids;
}

void Rig::visit(Node& node, const std::function<void(Node&)>& visitor)
{
    // Parent before children, in order: `all` owes its bottom-to-top order to this.
    visitor(node);
    if (const auto* group = dynamic_cast<const engine::Group*>(&node))
        for (const auto& child : group->children())
            visit(*child, visitor);
}

}  // namespace support
