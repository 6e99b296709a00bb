#pragma once

#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "engine/display/easing.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace engine {

class Graphics;
class Group;
class Stage;

struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    Vec2 position;
    std::int64_t finger = 0;
};

/// A gradual change of some of a node's properties, from the values that they have when the delay ends.
struct Transition {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> alpha{};
    std::optional<double> scale{};
    Millis time{};
    Millis delay{};
    Easing easing = easing::linear;
    bool repeats = false;
    std::function<void()> onComplete{};
};

/// Anything in the display tree. Its parent owns it; make one with `Group::add`, and keep it in a `Handle`.
class Node {
public:
    explicit Node(Stage& stage) : stage(stage) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() { *present = false; }

    /// Takes it off the display for good, with everything in it. Safe from any callback, and more than once.
    void remove();
    Group* parent() const { return owner; }
    void toFront();
    void toBack();

    /// Starts a transition, which ends with the node. Where two change the same property, the later one wins.
    void animate(Transition transition);
    /// Fades out and in again, once in every period, until its transitions are cancelled.
    void blink(Millis period);
    /// Stops its transitions and those of everything in it, where they stand.
    void cancelTransitions();

    /// Its rectangle in its own coordinates.
    Rect box() const { return Rect::at(-anchor * size, size); }
    Transform toScreen() const;
    Rect boxOnScreen() const { return toScreen().enclose(box()); }
    /// Whether neither it nor any group around it is hidden or fully transparent.
    bool isShown() const;
    /// Whether it is shown, and neither it nor any group around it is shielded from touches.
    bool acceptsTouches() const;
    bool isWithin(const Node& ancestor) const;

    Vec2 position;
    Vec2 size;
    Vec2 anchor{0.5, 0.5};  ///< the point of its rectangle that lies at `position`, from (0, 0) to (1, 1)
    Vec2 scale{1, 1};
    double rotation = 0;  ///< degrees clockwise
    double alpha = 1;
    bool isVisible = true;
    bool takesTouches = true;  ///< false shields everything in it too

    /// The topmost shown node with a listener gets a touch that begins in its rectangle, and then holds that finger:
    /// it hears the moves and the release wherever they happen, even if it has been hidden meanwhile.
    std::function<void(const Touch&)> onTouch;

protected:
    /// Draws the node in its own coordinates, which `transform` takes to the screen.
    virtual void draw(Graphics& graphics, const Transform& transform, double opacity) const = 0;
    virtual void markRemoved() { *present = false; }

    Stage& stage;

private:
    friend class Group;
    friend class Stage;
    template <class>
    friend class Handle;

    Transform toParent() const { return {position, scale, rotation}; }

    Group* owner = nullptr;
    std::shared_ptr<bool> present = std::make_shared<bool>(true);
};

/// Refers to a node without owning it, and reads as empty once the node has been removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node(&node), present(static_cast<const Node&>(node).present) {}

    T* get() const { return present && *present ? node : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            throw std::logic_error("a removed display object was used");
        return *node;
    }

    /// Removes the node if it is still there.
    void remove() const
    {
        if (*this)
            node->remove();
    }

private:
    T* node = nullptr;
    std::shared_ptr<const bool> present;
};

}  // namespace engine
