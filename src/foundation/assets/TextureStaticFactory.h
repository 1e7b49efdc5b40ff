#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Texture.h"

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace MerrowinLab::Utils {

// Pooled RGBA32 textures for images, ripple circles and the editor grid, and the painters that
// fill them. A texture taken from a pool belongs to the taker until it is returned. A pooled
// texture keeps its pixels: takers that need a clean texture clear it themselves.
class TextureStaticFactory {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    // A pooled texture (resized, its content then undefined, when its size differs) or a new
    // transparent one named "tex_rgba32_#{n}.jpg". Any thread.
    static TexturePtr GetTextureRGBA32(int width, int height);
    // Pools the texture unless it is absent, the invalid-texture default or pooled already. Any thread.
    static void ReturnTextureRGBA32(const TexturePtr& texture);
    // The same for editor-grid textures, named "tex_rgba32__for_editor_grid#{n}.jpg". Main thread.
    static TexturePtr GetTextureRGBA32_ForEditorGrid(int width, int height);
    static void ReturnTextureRGBA32_ForEditorGrid(const TexturePtr& texture);

    // A texture of the size with a filled circle of the colour: x selects rows (from the bottom)
    // and y columns; pixels of the circle's bounding square inside the texture become the colour
    // inside the circle and transparent outside it, the rest keeps what the texture held.
    static TexturePtr CreateCircleTexture(const engine::Color& color, int width, int height, int x, int y, int radius);
    // Paints a grid of gridSize (columns, rows) tiles with lines of padding (x, y) pixels into the
    // texture; the outermost ring of pixels is always the front colour.
    static engine::Texture& FillTile(int texWidth, int texHeight, std::array<int, 2> gridSize, std::array<int, 2> padding,
                                     const engine::Color& backColor, const engine::Color& frontColor,
                                     engine::Texture& texture);

    // The app settings' placeholder for a texture that failed to load; it is never pooled.
    static void SetInvalidTextureDefault(std::shared_ptr<const engine::Texture> texture);
    // Empties the pools and restarts the name counters (tests).
    static void Reset();

private:
    static TexturePtr Reuse(TexturePtr texture, int width, int height);
    static bool IsInvalidTextureDefault(const TexturePtr& texture);

    static inline std::atomic<int> _textureIndex{0};
    static inline int _gridTextureIndex = 0;
    static inline std::deque<TexturePtr> _gridPool;
    static inline std::mutex _circlePoolMutex;
    static inline std::deque<TexturePtr> _circlePool;
    static inline std::mutex _invalidMutex;
    static inline std::weak_ptr<const engine::Texture> _invalidTextureDefault;
};

} // namespace MerrowinLab::Utils
