/*
 * Keeps a free list of textures so that a pixel buffer's capacity outlives its image: Return fills
 * the list, and Rent takes an entry out of it, resizes it and clears it.
 */
#include "engine/media/TexturePool.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Texture> TexturePool::Rent(int width, int height, std::string name)
{
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Texture size must not be negative.");
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // The smallest free buffer that fits avoids growing one while a larger one sits idle.
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if ((*it)->rgba.capacity() >= bytes && (best == free_.end() || (*it)->rgba.capacity() < (*best)->rgba.capacity())) {
            best = it;
        }
    }
    std::shared_ptr<Texture> texture;
    if (best != free_.end()) {
        texture = std::move(*best);
        free_.erase(best);
    } else if (!free_.empty()) {
        // No free buffer is large enough, so the one returned last is taken and the assign below
        // grows it.
        texture = std::move(free_.back());
        free_.pop_back();
    } else {
        texture = std::make_shared<Texture>();
    }
    texture->width = width;
    texture->height = height;
    texture->name = std::move(name);
    texture->rgba.assign(bytes, 0);
    return texture;
}

void TexturePool::Return(std::shared_ptr<Texture>& texture)
{
    // Moving first empties the caller's pointer on every path, and leaves a count of 1 when the
    // caller was the last owner.
    std::shared_ptr<Texture> taken = std::move(texture);
    if (!taken || taken.use_count() != 1 || free_.size() >= maxFree_) {
        return;
    }
    free_.push_back(std::move(taken));
}

} // namespace engine
