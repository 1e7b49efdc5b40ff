#pragma once

#include "engine/scene/Texture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Reuses the pixel buffers of textures that are no longer shown, so decoding a stream of
// images (camera frames, thumbnails) does not allocate for each one. Main thread only.
class TexturePool {
public:
    explicit TexturePool(std::size_t maxFree = 16) : maxFree_(maxFree) {}

    // A texture of this size, its pixels cleared to transparent black.
    std::shared_ptr<Texture> Rent(int width, int height, std::string name = {});
    // Takes the texture back when nobody else holds it (a sprite may still show it); otherwise
    // it is simply released. The caller's pointer is emptied either way.
    void Return(std::shared_ptr<Texture>& texture);

    std::size_t FreeCount() const { return free_.size(); }
    void Clear() { free_.clear(); }

private:
    std::size_t maxFree_;
    std::vector<std::shared_ptr<Texture>> free_;
};

} // namespace engine
