#pragma once

#include "desktop/drawing/textures.h"

#include <map>

namespace desktop {

/// Keeps what has been rasterised for the frames to come. When it grows too large, it drops all that the last frame did
/// not draw.
template <class Key>
class TextureCache {
public:
    /// The texture kept under `key`, or else the one that `make` returns.
    const Texture& get(const Key& key, const auto& make)
    {
        const auto [place, isNew] = entries.try_emplace(key);
        Entry& entry = place->second;
        if (isNew) {
            entry.texture = make();
            bytes += bytesOf(entry.texture);
        }
        entry.lastDrawn = frame;
        return entry.texture;
    }

    void beginFrame()
    {
        if (bytes > budget) {
            std::erase_if(entries, [this](const auto& keyed) { return keyed.second.lastDrawn != frame; });
            bytes = 0;
            for (const auto& [key, entry] : entries)
                bytes += bytesOf(entry.texture);
        }
        ++frame;
    }

private:
    struct Entry {
        Texture texture;
        std::int64_t lastDrawn = 0;
    };

    static constexpr std::int64_t budget = 2'000'000;
    static constexpr std::int64_t overheadPerTexture = 4000;

    static std::int64_t bytesOf(const Texture& texture)
    {
        return std::int64_t{4} * texture.width * texture.height + overheadPerTexture;
    }

    std::map<Key, Entry> entries;
    std::int64_t bytes = 0;
    std::int64_t frame = 0;
};

}  // namespace desktop
