#pragma once

#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"

namespace engine {
class GridLayoutGroup;
class Scene;
class SceneObject;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// The scrolling strip of tiles many panels show (swatches, clipboard entries): a masked viewport
// whose content lays its tiles on a grid. In portrait the tiles run in rows that scroll sideways,
// in landscape in columns that scroll up and down.
class PanelStrip {
public:
    void Build(engine::Scene& scene, engine::SceneObject& parent);
    // `lines` rows (portrait) or columns (landscape); cell sides exchanged in landscape when asked.
    void Layout(bool landscape, int lines, engine::Vector2 cell, engine::Vector2 spacing, bool exchangeInLandscape);
    void Inset(const engine::RectOffset& margin);
    // The gap along the scroll at which the viewport, at rest, ends on a whole tile rather than
    // cutting one: `spacing` widened so the tiles that fit fill it; `spacing` itself when every
    // one of `tilesAlong` tiles fits or fewer than two do.
    engine::Vector2 SpacingForWholeTiles(bool landscape, engine::Vector2 cell, engine::Vector2 spacing, int tilesAlong) const;
    // Scrolled back to the first tile.
    void ResetScroll();

    engine::SceneObject& Viewport() const { return *viewport_; }
    engine::SceneObject& Content() const { return *content_; }
    engine::ScrollRect& Scroll() const { return *scroll_; }

private:
    engine::SceneObject* viewport_ = nullptr;
    engine::SceneObject* content_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    engine::GridLayoutGroup* grid_ = nullptr;
};

} // namespace PVA::GUI
