#include "game/scenes/navigator.h"

#include "game/scenes/context.h"

namespace game {
namespace {

template <class Scene, class... Arguments>
void open(const SceneContext& context, std::string name, Millis fade, const Arguments&... arguments)
{
    context.runtime.scenes.gotoScene(
        std::move(name), [&] { return std::make_unique<Scene>(context, arguments...); }, fade);
}

}  // namespace

void Navigator::gotoScene(SceneId scene, Millis fade)
{
    switch (scene) {
    default:
        (void)fade;
    }
}

}  // namespace game
