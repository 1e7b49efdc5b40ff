/*
 * Setters store the new texture or UV rectangle, then mark the drawing dirty.
 */
#include "engine/scene/RawImage.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Texture> texture)
{
    texture_ = std::move(texture);
    MarkDrawDirty();
}

void RawImage::SetUvRect(Rect uv)
{
    uvRect_ = uv;
    MarkDrawDirty();
}

} // namespace engine
