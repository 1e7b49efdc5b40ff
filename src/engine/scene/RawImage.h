#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Texture.h"

#include <memory>

namespace engine {

// A texture drawn over the whole rect; `uvRect` picks the part of the texture in 0..1 units
// measured from the bottom-left.
class RawImage : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }

    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

private:
    std::shared_ptr<const Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine
