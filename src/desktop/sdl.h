/*
 * Ties the lifetime of SDL's objects and subsystems to C++ owners, with its types only declared so
 * that includers need not pull in SDL's own header.
 */
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace desktop {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flag);
    // A copy would quit the subsystem a second time for one start.
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    bool isRunning() const { return running; }

private:
    std::uint32_t flag;
    bool running;
};

}  // namespace desktop
