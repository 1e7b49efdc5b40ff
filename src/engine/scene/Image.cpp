/*
 * Holds an image's settings and derives its sizes from the sprite and the canvas scale. Setters
 * mark something dirty only when the stored value changes: sprite, type and pixel multiplier mark
 * the layout, the rest only the drawing. Borders and preferred sizes both go through
 * PixelsPerUnit, so they follow the nearest enabled canvas.
 */
#include "engine/scene/Image.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Tells the setters whether anything changed, so setting the same value again costs no new layout
// or drawing.
template <class T>
bool Assign(T& field, const T& value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite)
{
    // Compares pointers, not contents: a sprite edited in place and set again counts as unchanged.
    if (Assign(sprite_, sprite)) {
        MarkLayoutDirty();
    }
}

void Image::SetType(Type type)
{
    if (Assign(type_, type)) {
        MarkLayoutDirty();
    }
}

void Image::SetPreserveAspect(bool value)
{
    if (Assign(preserveAspect_, value)) {
        MarkDrawDirty();
    }
}

void Image::SetFillCenter(bool value)
{
    if (Assign(fillCenter_, value)) {
        MarkDrawDirty();
    }
}

void Image::SetFillMethod(FillMethod method)
{
    if (Assign(fillMethod_, method)) {
        MarkDrawDirty();
    }
}

void Image::SetFillOrigin(int origin)
{
    if (Assign(fillOrigin_, origin)) {
        MarkDrawDirty();
    }
}

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so setting 1.5 on a full image marks nothing.
    if (Assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f))) {
        MarkDrawDirty();
    }
}

void Image::SetFillClockwise(bool value)
{
    if (Assign(fillClockwise_, value)) {
        MarkDrawDirty();
    }
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The lower limit keeps the divisor in SlicedBorders from reaching zero.
    if (Assign(pixelsPerUnitMultiplier_, std::max(0.01f, value))) {
        MarkLayoutDirty();
    }
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas at 100 gives 2, so 64 pixels cover 32
// units. Without a sprite or canvas, 100 takes its place.
float Image::PixelsPerUnit() const
{
    const float spritePixelsPerUnit = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
    return spritePixelsPerUnit / reference;
}

SpriteBorder Image::SlicedBorders() const
{
    if (!sprite_) {
        return {};
    }
    const float scale = 1.0f / (PixelsPerUnit() * pixelsPerUnitMultiplier_);
    // In this order, index axis and axis + 2 are opposite edges, which the loop below relies on.
    float border[4] = {sprite_->border.left * scale, sprite_->border.bottom * scale, sprite_->border.right * scale,
                       sprite_->border.top * scale};
    // Borders too big for the rect shrink on both axes by the same share, so a round corner
    // stays round (a pill, not an ellipse, on a long rect); an axis of no size draws nothing and
    // sets no share.
    const Rect rect = Transform().GetRect();
    float ratio = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = border[axis] + border[axis + 2];
        const float size = rect.Size()[axis];
        if (size > 0 && size < combined && combined != 0) {
            // Borders of 40 + 40 on a height of 40 give 0.5, which then halves all four.
            ratio = std::min(ratio, size / combined);
        }
    }
    return {border[0] * ratio, border[1] * ratio, border[2] * ratio, border[3] * ratio};
}

Rect Image::DrawingRect(Rect rect) const
{
    if (!sprite_ || !preserveAspect_ || (type_ != Type::Simple && type_ != Type::Filled) || sprite_->rect.height == 0 ||
        rect.height == 0) {
        return rect;
    }
    const float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    const float rectRatio = rect.width / rect.height;
    // A sprite of 200 x 100 in a 100 x 100 rect keeps the width, gets height 50 and moves up by 25
    // to stay centred; a narrower sprite keeps the height instead.
    if (spriteRatio > rectRatio) {
        const float h = rect.width / spriteRatio;
        return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
    }
    const float w = rect.height * spriteRatio;
    return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
}

float Image::PreferredSize(int axis) const
{
    if (!sprite_) {
        return 0;
    }
    // Sliced and tiled images ask only for room for their borders, as the middle adapts to any
    // size. The multiplier that scales the drawn borders is not applied here.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const SpriteBorder& b = sprite_->border;
        return (axis == 0 ? b.left + b.right : b.bottom + b.top) / PixelsPerUnit();
    }
    return sprite_->rect.Size()[axis] / PixelsPerUnit();
}

float Image::PreferredWidth() const
{
    return PreferredSize(0);
}

float Image::PreferredHeight() const
{
    return PreferredSize(1);
}

} // namespace engine
