#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace engine {

// A solid rectangle (no sprite) or a sprite drawn simple, nine-sliced or filled.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal Left=0 Right=1; Vertical Bottom=0 Top=1;
    // Radial360 Bottom=0 Right=1 Top=2 Left=3.

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    // Scales the nine-slice borders down (rounder, smaller corners) or up.
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit: sprite pixelsPerUnit / canvas reference pixels per unit.
    float PixelsPerUnit() const;
    // Nine-slice borders in the graphic's units, shrunk in proportion when the rect is too small.
    SpriteBorder SlicedBorders() const;
    // The part of `rect` the sprite covers: all of it, or the centred fit with preserveAspect
    // (simple and filled images).
    Rect DrawingRect(Rect rect) const;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

private:
    float PreferredSize(int axis) const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1;
};

} // namespace engine
