#pragma once

#include "engine/scene/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// Where the presets list puts its items: down a column in landscape, along a row in portrait,
// with the presets panel's spacing and margins of the theme.
class PresetsMenuPanelOrientationVariables {
public:
    void ResetNextElementPosition() { _contentNextElementPosition = 0; }
    engine::Vector2 GetElementPosition() const;
    void IncrementNextElementPosition(const engine::RectTransform& lastItem);
    void SetScrollDirection(engine::ScrollRect& scroll) const;
    // Sized over its active children, from nothing.
    void SetContentSizeDelta(engine::RectTransform& content) const;
    // The side across the list fits the widest (or highest) item; the side along it is the
    // panel's parent's, the overlay's content area. `topBand` is room above the items in portrait.
    void SetPanelSize(engine::RectTransform& panel, const std::vector<const engine::RectTransform*>& items, float topBand = 0) const;

private:
    float _contentNextElementPosition = 0;
};

} // namespace PVA::GUI
