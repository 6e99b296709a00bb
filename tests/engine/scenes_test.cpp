/*
 * Checks the order in which scenes are shown, hidden and destroyed, above all when a scene changes
 * or removes scenes from inside its own handlers. LoggingScene runs a hook given by the test and
 * then logs the event, so the log shows that the scene was still alive after the hook. The fixture
 * changes scenes with go(), taps the button at the origin and takes the log in portions with
 * news(). A fade of 100 ms lasts six steps.
 */
#include "support/bare_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Hook = std::function<void(Scene&)>;

struct Hooks {
    Hook shown{};
    Hook hidden{};
    Hook tapped{};
    Hook ticked{};
};

/// Logs its life, and has a button at the origin and a timer that fires at every step.
class LoggingScene : public Scene {
public:
    LoggingScene(Stage& stage, std::string name, std::vector<std::string>& log, Hooks hooks)
        : Scene(stage), name(std::move(name)), log(log), hooks(std::move(hooks))
    {
        // The parameter hooks has been moved from by now and hides the member, so the constructor
        // and its lambdas go through this->hooks.
        view.add<Button>("button", ButtonLook{.size = {100, 100}, .paint = Paint{}}, Vec2{},
                         [this] { happen("tapped", this->hooks.tapped); });
        // A timer exists only if the test asks for ticks, which keeps them out of the other logs.
        // A period of 1 ms is shorter than a step.
        if (this->hooks.ticked)
            timer = stage.timers.every(1ms, [this] { happen("ticked", this->hooks.ticked); });
    }
    ~LoggingScene() override { log.push_back(name + " gone"); }

    void didShow() override { happen("shown", hooks.shown); }
    void willHide() override { happen("hiding", {}); }
    void didHide() override { happen("hidden", hooks.hidden); }

private:
    void happen(const std::string& event, const Hook& hook)
    {
        if (hook)
            hook(*this);
        // After the hook, to show that the scene outlives whatever that did.
        log.push_back(name + " " + event);
    }

    std::string name;
    std::vector<std::string>& log;
    Hooks hooks;
    Subscription timer;
};

class ScenesTest : public support::BareEngine {
protected:
    void go(const std::string& name, Millis fade = {}, const Hooks& hooks = {})
    {
        // The factory refers to this call's arguments, so gotoScene has to run it before
        // returning.
        runtime.scenes.gotoScene(
            name, [&] { return std::make_unique<LoggingScene>(stage, name, log, hooks); }, fade);
    }
    void tap()
    {
        stage.touch({Touch::Phase::began, {}});
        stage.touch({Touch::Phase::ended, {}});
    }
    // Hands over the log and empties it, so the next check sees only what happened since.
    std::vector<std::string> news() { return std::exchange(log, {}); }
};

TEST_F(ScenesTest, AFadeIgnoresOtherChangesAndTouchesUntilItIsOver)
{
    go("menu");
    go("play", 100ms);
    // One step short of the end of the fade: both the change to "ignored" and the tap must be
    // dropped, not put off until later.
    step(5);
    go("ignored");
    tap();
    EXPECT_THAT(news(), ElementsAre("menu shown", "menu hiding"));

    step();
    tap();
    // The old scene is destroyed only after the new one has been shown.
    EXPECT_THAT(news(), ElementsAre("menu hidden", "play shown", "menu gone", "play tapped"));
    EXPECT_EQ(stage.sceneLayer.children().size(), 1);
}

TEST_F(ScenesTest, ASceneMayMoveOnAsSoonAsItIsShown)
{
    for (const Millis fade : {0ms, 100ms}) {
        go("language", fade, {.shown = [&](Scene&) { go("menu", fade); }});
        // Two fades in a row, six steps each, as "language" moves on the moment it is shown.
        step(12);
        EXPECT_EQ(runtime.scenes.currentName(), "menu");
        EXPECT_THAT(news(), testing::IsSupersetOf({"menu shown", "language gone"}));
    }
}

TEST_F(ScenesTest, ASceneMayRemoveItselfFromAnyOfItsHandlers)
{
    const Hook removeItself = [&](Scene& scene) { runtime.scenes.removeScene(scene); };

    go("a", {}, {.tapped = removeItself});
    tap();
    // The scene and its button are gone, so this tap reaches nothing and a single "a tapped" is
    // logged.
    tap();
    EXPECT_THAT(news(), ElementsAre("a shown", "a tapped", "a gone"));

    go("b", {}, {.ticked = removeItself});
    // Three steps but one tick: removing the scene also ends its timer.
    step(3);
    EXPECT_THAT(news(), ElementsAre("b shown", "b ticked", "b gone"));

    go("c", {}, {.hidden = removeItself});
    go("d", {}, {.shown = removeItself});
    // c removes itself in the middle of the change to d, and d as soon as it is shown. Both are
    // destroyed once the change is over, and c just once although the change was discarding it
    // anyway.
    EXPECT_THAT(news(), ElementsAre("c shown", "c hiding", "c hidden", "d shown", "c gone", "d gone"));
    EXPECT_THAT(stage.sceneLayer.children(), IsEmpty());
}

}  // namespace
}  // namespace engine
