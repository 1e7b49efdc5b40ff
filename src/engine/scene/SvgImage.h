#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/SvgIcon.h"

#include <memory>

namespace engine {

// A vector icon tinted by the graphic's colour; with preserveAspect it keeps the icon's shape.
class SvgImage : public Graphic {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SvgImage>(*this); }

    const std::shared_ptr<const SvgIcon>& GetIcon() const { return icon_; }
    void SetIcon(std::shared_ptr<const SvgIcon> icon);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);

private:
    std::shared_ptr<const SvgIcon> icon_;
    bool preserveAspect_ = true;
};

} // namespace engine
