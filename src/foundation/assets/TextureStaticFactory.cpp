/*
 * Hands out RGBA textures from two first-in, first-out pools and paints circles and tile grids
 * into textures. A Get call takes the oldest pooled texture and fits it through Reuse, or makes a
 * new one when the pool is empty; the matching Return call puts it back. The general pool and the
 * placeholder each have their own mutex and the general name counter is atomic, while the grid
 * pool and its counter are unlocked and belong to one thread. ByteCount both sizes the buffers and
 * rejects a size that is not positive.
 */
#include "foundation/assets/TextureStaticFactory.h"

#include "foundation/assets/GenerateGridJob.h"
#include "foundation/utils/Color32.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MerrowinLab::Utils {
namespace {

constexpr Color32 _transparent{0, 0, 0, 0};

std::size_t ByteCount(int width, int height)
{
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("TextureStaticFactory: the size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is not positive");
    }
    // Each factor is widened before multiplying: 30000 x 30000 x 4 is 3,600,000,000, more than a
    // 32-bit int holds.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

TextureStaticFactory::TexturePtr NewTexture(int width, int height, std::string name)
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(ByteCount(width, height), 0); // every pixel _transparent
    texture->name = std::move(name);
    return texture;
}

void SetPixel(engine::Texture& texture, int rowFromBottom, int column, Color32 color)
{
    // Pixel data starts with the top row, so a row counted from the bottom is flipped: in a 4 x 3
    // texture, row 0 and column 1 give (2 * 4 + 1) * 4 = byte 36. The position is not checked
    // here; CreateCircleTexture clips it first.
    const auto at = (static_cast<std::size_t>(texture.height - 1 - rowFromBottom) * static_cast<std::size_t>(texture.width) +
                     static_cast<std::size_t>(column)) * 4;
    texture.rgba[at] = color.r;
    texture.rgba[at + 1] = color.g;
    texture.rgba[at + 2] = color.b;
    texture.rgba[at + 3] = color.a;
}

} // namespace

TextureStaticFactory::TexturePtr TextureStaticFactory::Reuse(TexturePtr texture, int width, int height)
{
    if (texture->width != width || texture->height != height) {
        // resize keeps the old bytes in order, but a new width puts them in other rows, so the old
        // content does not survive as a picture. The texture also keeps its old name.
        texture->rgba.resize(ByteCount(width, height));
        texture->width = width;
        texture->height = height;
    }
    return texture;
}

TextureStaticFactory::TexturePtr TextureStaticFactory::GetTextureRGBA32(int width, int height)
{
    // Called for its exception alone: a bad size is refused before a pooled texture is taken out
    // and lost.
    ByteCount(width, height);
    {
        const std::lock_guard lock(_circlePoolMutex);
        if (!_circlePool.empty()) {
            TexturePtr texture = std::move(_circlePool.front());
            _circlePool.pop_front();
            return Reuse(std::move(texture), width, height);
        }
    }
    return NewTexture(width, height, "tex_rgba32_#" + std::to_string(++_textureIndex) + ".jpg");
}

bool TextureStaticFactory::IsInvalidTextureDefault(const TexturePtr& texture)
{
    const std::lock_guard lock(_invalidMutex);
    // An expired or unset placeholder locks to null, which would equal a null texture; both
    // callers rule out null first.
    return texture == _invalidTextureDefault.lock();
}

void TextureStaticFactory::ReturnTextureRGBA32(const TexturePtr& texture)
{
    // The placeholder check takes and releases its own mutex before the pool's is locked, so the
    // two are not held together.
    if (!texture || IsInvalidTextureDefault(texture)) {
        return;
    }
    const std::lock_guard lock(_circlePoolMutex);
    // A texture pooled twice would be handed to two takers at once.
    if (std::find(_circlePool.begin(), _circlePool.end(), texture) == _circlePool.end()) {
        _circlePool.push_back(texture);
    }
}

TextureStaticFactory::TexturePtr TextureStaticFactory::GetTextureRGBA32_ForEditorGrid(int width, int height)
{
    ByteCount(width, height);
    if (!_gridPool.empty()) {
        TexturePtr texture = std::move(_gridPool.front());
        _gridPool.pop_front();
        return Reuse(std::move(texture), width, height);
    }
    return NewTexture(width, height, "tex_rgba32__for_editor_grid#" + std::to_string(++_gridTextureIndex) + ".jpg");
}

void TextureStaticFactory::ReturnTextureRGBA32_ForEditorGrid(const TexturePtr& texture)
{
    if (!texture || IsInvalidTextureDefault(texture) ||
        std::find(_gridPool.begin(), _gridPool.end(), texture) != _gridPool.end()) {
        return;
    }
    _gridPool.push_back(texture);
}

TextureStaticFactory::TexturePtr TextureStaticFactory::CreateCircleTexture(const engine::Color& color, int width,
                                                                           int height, int x, int y, int radius)
{
    TexturePtr texture = GetTextureRGBA32(width, height);
    const Color32 fill = Color32::FromColor(color);
    // Clipped to the texture: a square reaching past an edge must not wrap into the next row.
    for (int r = std::max(0, x - radius); r <= std::min(height - 1, x + radius); ++r) {
        for (int c = std::max(0, y - radius); c <= std::min(width - 1, y + radius); ++c) {
            const int dr = x - r;
            const int dc = y - c;
            // The comparison is strict: with radius 2 an offset of (1, 1) gives 2, below 4, and is
            // filled, while (2, 0) gives 4 and becomes transparent, so the circle is 3 pixels
            // across its middle.
            SetPixel(*texture, r, c, radius * radius > dr * dr + dc * dc ? fill : _transparent);
        }
    }
    return texture;
}

engine::Texture& TextureStaticFactory::FillTile(int texWidth, int texHeight, std::array<int, 2> gridSize,
                                                std::array<int, 2> padding, const engine::Color& backColor,
                                                const engine::Color& frontColor, engine::Texture& texture)
{
    // Both counts are divisors below, so zero has to be refused here.
    if (gridSize[0] <= 0 || gridSize[1] <= 0) {
        throw std::invalid_argument("TextureStaticFactory.FillTile: the grid needs at least one column and row");
    }
    if (texture.width != texWidth || texture.height != texHeight || texture.rgba.size() != ByteCount(texWidth, texHeight)) {
        throw std::invalid_argument("TextureStaticFactory.FillTile: the texture is not " + std::to_string(texWidth) +
                                    " x " + std::to_string(texHeight));
    }
    GenerateGridJob job;
    job.padding = padding;
    job.texWidth = texWidth;
    job.texHeight = texHeight;
    job.colorBack = Color32::FromColor(backColor);
    job.colorFront = Color32::FromColor(frontColor);
    job.colors = &texture;
    // Each axis has one more line than it has tiles. For width 100, 3 columns and padding 4, a
    // tile is (100 - 4 * 4) / 3 = 28 wide, and the ratio below is 4 / (28 + 4) = 0.125, the line's
    // share of one tile plus one line.
    job.tileWidth = static_cast<float>(texWidth - (gridSize[0] + 1) * padding[0]) / static_cast<float>(gridSize[0]);
    job.tileHeight = static_cast<float>(texHeight - (gridSize[1] + 1) * padding[1]) / static_cast<float>(gridSize[1]);
    job.paddingRatioX = static_cast<float>(padding[0]) / (job.tileWidth + static_cast<float>(padding[0]));
    job.paddingRatioY = static_cast<float>(padding[1]) / (job.tileHeight + static_cast<float>(padding[1]));
    job.Run();
    return texture;
}

void TextureStaticFactory::SetInvalidTextureDefault(std::shared_ptr<const engine::Texture> texture)
{
    const std::lock_guard lock(_invalidMutex);
    // Held weakly: some other owner must keep the texture alive, or the placeholder counts as
    // unset.
    _invalidTextureDefault = std::move(texture);
}

// Textures still held by takers stay valid and can be returned later, and the placeholder stays
// set. New names start again at #1, so they can repeat those of textures still in use.
void TextureStaticFactory::Reset()
{
    {
        const std::lock_guard lock(_circlePoolMutex);
        _circlePool.clear();
    }
    _gridPool.clear();
    _textureIndex = 0;
    _gridTextureIndex = 0;
}

} // namespace MerrowinLab::Utils
