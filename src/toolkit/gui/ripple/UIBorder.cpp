/*
 * Sizes, colours and shows the images of a border, and remembers the last drawn values to skip
 * needless work. SetSize and SetColor store their value and ask NeedsRedraw; RedrawBorders applies
 * the values and remembers them. It makes no comparison itself, so a direct call redraws
 * regardless.
 */
#include "toolkit/gui/ripple/UIBorder.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {

void UIBorder::RemapReferences(const engine::CloneMap& map)
{
    _topBorder = map.MapComponent(_topBorder.Get());
    _botBorder = map.MapComponent(_botBorder.Get());
    _leftBorder = map.MapComponent(_leftBorder.Get());
    _rightBorder = map.MapComponent(_rightBorder.Get());
    _frame = map.MapComponent(_frame.Get());
}

void UIBorder::Start()
{
    if (_isActive) {
        RedrawBorders();
    }
}

void UIBorder::SetSize(float size)
{
    UnifiedBorderSize = size;
    // The remembered size stays as it was: going from 10 to 0 and back to 10 shows the edges
    // without a redraw, provided nothing else was redrawn between.
    if (size == 0) {
        SetEdgesActive(false);
        return;
    }
    SetEdgesActive(true);
    if (NeedsRedraw()) {
        RedrawBorders();
    }
}

void UIBorder::SetColor(engine::Color color)
{
    Color = color;
    if (NeedsRedraw()) {
        RedrawBorders();
    }
}

void UIBorder::RedrawBorders()
{
    const float size = UnifiedBorderSize;
    for (engine::Image* edge : {_topBorder.Get(), _botBorder.Get()}) {
        if (edge) {
            edge->Transform().SetSizeDelta({edge->Transform().SizeDelta().x, size});
        }
    }
    for (engine::Image* edge : {_leftBorder.Get(), _rightBorder.Get()}) {
        if (edge) {
            engine::RectTransform& rect = edge->Transform();
            rect.SetSizeDelta({size, rect.SizeDelta().y});
            // Run between the top and bottom edges.
            rect.SetOffsetMin({rect.OffsetMin().x, size});
            // Size 4 gives offsets of 4 and -4, which leaves the corners to the top and bottom
            // edges.
            rect.SetOffsetMax({rect.OffsetMax().x, -size});
        }
    }
    for (engine::Image* edge : {_topBorder.Get(), _botBorder.Get(), _leftBorder.Get(), _rightBorder.Get(), _frame.Get()}) {
        if (edge) {
            edge->SetColor(Color);
        }
    }
    _prevUnifiedBorderSize = size;
    _prevColor = Color;
    // The remembered flag starts as false against a default of true, so the first comparison asks
    // for a redraw even if size and colour match.
    _prevUseUnifiedSize = UseUnifiedSize;
}

bool UIBorder::NeedsRedraw() const
{
    const float largest = std::max(std::fabs(UnifiedBorderSize), std::fabs(_prevUnifiedBorderSize));
    // The tolerance grows with the size, about 0.00001 at size 10. The second term keeps it above
    // zero when both sizes are 0, where a difference of 0 would otherwise pass as a change.
    const float tolerance = std::max(1e-6f * largest, std::numeric_limits<float>::min() * 8);
    const float dr = Color.r - _prevColor.r;
    const float dg = Color.g - _prevColor.g;
    const float db = Color.b - _prevColor.b;
    const float da = Color.a - _prevColor.a;
    // The colour limit is a squared distance, so 1e-10 means 0.00001 over the four channels
    // together.
    return UseUnifiedSize != _prevUseUnifiedSize || std::fabs(UnifiedBorderSize - _prevUnifiedBorderSize) >= tolerance ||
           dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

void UIBorder::SetEdgesActive(bool active)
{
    _isActive = active;
    for (engine::Image* edge : {_topBorder.Get(), _botBorder.Get(), _leftBorder.Get(), _rightBorder.Get(), _frame.Get()}) {
        if (edge) {
            edge->Owner().SetActive(active);
        }
    }
}

} // namespace PVA::GUI
