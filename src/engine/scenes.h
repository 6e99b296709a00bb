#pragma once

#include "engine/display/stage.h"

namespace engine {

/// One screen. A new one is built at every entry, and it is destroyed, with all that it put on the display, once it has
/// been hidden.
class Scene {
public:
    explicit Scene(Stage& stage);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    /// The change to this scene is over, and it takes touches from now on.
    virtual void didShow() {}
    /// A change to another scene begins, and it takes no more touches.
    virtual void willHide() {}
    /// That change is over.
    virtual void didHide() {}

protected:
    Group& view;     ///< fades in with a change of scene
    Group& overlay;  ///< lies above every view and does not fade

private:
    friend class SceneManager;
};

/// Holds the scene on show, and changes to another at once or with a fade.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Graveyard& graveyard) : graveyard(graveyard) {}

    /// Builds the next scene within the call. It is ignored while another change is under way.
    void gotoScene(std::string name, const Factory& build, Millis fade = {});
    /// Removes a scene now, without waiting for it to be hidden. A scene may call this on itself.
    void removeScene(const Scene& scene);
    void removeAll();

    /// The scene on show, or the one that is fading in.
    const std::string& currentName() const { return name; }
    bool isChanging() const { return changing; }

private:
    void finishChange();
    void discard(std::unique_ptr<Scene>& scene);

    Graveyard& graveyard;
    std::string name;
    std::unique_ptr<Scene> current;
    std::unique_ptr<Scene> leaving;
    bool changing = false;
};

}  // namespace engine
