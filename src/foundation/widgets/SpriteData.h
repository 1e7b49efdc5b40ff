#pragma once

#include "engine/scene/Sprite.h"
#include "engine/scene/SvgIcon.h"
#include "foundation/widgets/SpriteDataType.h"

#include <memory>

namespace PVA::Core {

// The result of an icon lookup: a picture (Image, may be absent) or a vector icon of the app's
// icon set (Svg, in Icon).
struct SpriteData {
    std::shared_ptr<engine::Sprite> Sprite;
    SpriteDataType Type = SpriteDataType::Image;
    std::shared_ptr<const engine::SvgIcon> Icon;
};

} // namespace PVA::Core
