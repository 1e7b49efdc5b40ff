/*
 * Stores the icon and aspect setting, marking the drawing dirty even when the value is unchanged.
 */
#include "engine/scene/SvgImage.h"

namespace engine {

void SvgImage::SetIcon(std::shared_ptr<const SvgIcon> icon)
{
    icon_ = std::move(icon);
    MarkDrawDirty();
}

void SvgImage::SetPreserveAspect(bool value)
{
    preserveAspect_ = value;
    MarkDrawDirty();
}

} // namespace engine
