#pragma once

#include "desktop/services/local_services.h"
#include "engine/display/button.h"
#include "engine/display/image.h"
#include "game/scenes/context.h"
#include "game/startup.h"
#include "support/fake_host.h"
#include "support/scratch_folder.h"

namespace support {

using engine::Millis;
using engine::Vec2;
using namespace std::chrono_literals;

/// The real game on a virtual clock, with its saves in a scratch folder, and the fingers and eyes of a player. Tests,
/// the gallery and the benchmarks all play through it. A step that cannot be done throws `std::runtime_error`.
class Rig {
public:
    /// Set `settings`, `device`, `graphics` and the saves first.
    void launch();
    void quit();
    void relaunch();
    /// Launches in a language that was chosen earlier, and waits until the menu has come to rest.
    void launchToMenu(game::Language language = game::Language::english);

    void wait(Millis time);
    /// Steps until the condition holds. Returns false if it has not within `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit);

    void press(Vec2 place, int finger = 0) { touch(engine::Touch::Phase::began, place, finger); }
    void drag(Vec2 place, int finger = 0) { touch(engine::Touch::Phase::moved, place, finger); }
    void release(Vec2 place, int finger = 0) { touch(engine::Touch::Phase::ended, place, finger); }
    /// No time passes.
    void tapAt(Vec2 place, int finger = 0);
    /// Waits until the button has come to rest within reach, taps it, and waits out a change of scene.
    void tap(std::string_view buttonId);
    void pressAndReleaseKey(const std::string& name);

    /// Every node of a type, from the bottom of the display to the top, shown or not.
    template <class T>
    std::vector<T*> all()
    {
        std::vector<T*> found;
        visit(runtime().stage.root, [&](engine::Node& node) {
            if (T* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }
    /// Those that are not hidden, transparent or off the screen. Something may still cover them.
    template <class T>
    std::vector<T*> onScreen()
    {
        std::vector<T*> found = all<T>();
        std::erase_if(found, [&](const T* node) { return !isOnScreen(*node); });
        return found;
    }
    bool isOnScreen(const engine::Node& node);
    std::vector<std::string> textsOnScreen();
    /// The topmost text on screen that begins so, or null.
    engine::Text* textStarting(std::string_view beginning);
    /// The button with this id that a tap on its centre would reach, or null.
    engine::Button* reachableButton(std::string_view id);
    std::vector<std::string> reachableButtons();
    const std::string& scene() { return runtime().scenes.currentName(); }

    /// A table as its file holds it now.
    template <class Table>
    Table saved()
    {
        engine::Documents documents(folder.path);
        return game::CipheredSave(documents, settings.savePassphrase).read<Table>();
    }
    /// Changes a saved table behind the game's back.
    template <class Table>
    void given(const std::function<void(Table&)>& change)
    {
        engine::Documents documents(folder.path);
        game::CipheredSave(documents, settings.savePassphrase).update<Table>(change);
    }
    template <class Table>
    void given(std::string_view key, auto value)
    {
        given<Table>([&](Table& table) { table.set(key, value); });
    }

    engine::Runtime& runtime() { return running->runtime; }
    desktop::LocalServices& services() { return running->services; }
    const game::SceneContext& context() { return running->app.context(); }

    ScratchFolder folder;
    game::Settings settings;
    FakeDevice device;
    FakeAudio audio;
    FakeGraphics fakeGraphics;
    engine::Graphics* graphics = &fakeGraphics;  ///< a window's, to see the game
    engine::Audio* speakers = &audio;            ///< a mixer, to hear it

private:
    struct Running {
        explicit Running(Rig& rig);

        engine::Runtime runtime;
        desktop::LocalServices services;
        game::App app;
    };

    void touch(engine::Touch::Phase phase, Vec2 place, int finger);
    static void visit(engine::Node& node, const std::function<void(engine::Node&)>& visitor);

    std::unique_ptr<Running> running;
};

}  // namespace support
