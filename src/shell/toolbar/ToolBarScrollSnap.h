#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class GridLayoutGroup;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// Lies beside the tool bar's scroll view on its viewport and lets the strip come to rest only
// where its first visible tab starts at the viewport's left edge, so that no tab is ever shown cut
// there (next to the anchored back tab, or at the screen's edge). The content gets room after its
// last tab for that tab to rest whole at the right edge. A kept tab (the chosen one) rests wholly
// in sight, as near the middle as whole tabs allow, also after the strip narrows or turns.
class ToolBarScrollSnap final : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    static constexpr float Duration = 0.2F;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToolBarScrollSnap>(); }

    // Moves the strip over the duration until the tab lies whole in sight, and keeps it so.
    void KeepInSight(engine::SceneObject& tab);
    // From the middle of the strip back to its start over the duration, the kept tab forgotten.
    void GlideToStart();
    // Forgets the kept tab and stops its move; the strip then rests on the whole tab nearest.
    void Release();

    void OnBeginDrag(engine::PointerEventData& data) override;
    // Where the fling would have carried the strip, on the nearest whole tab.
    void OnEndDrag(engine::PointerEventData& data) override;
    void Update() override;

private:
    // The strip measured in the viewport's space.
    struct Strip {
        float offset = 0; // how far the content has scrolled left of the viewport's edge
        float cell = 0;   // one tab and its gap
        float view = 0;   // the viewport's width
        int steps = 0;    // whole tabs the strip can scroll
        float endRoom = 0; // room after the last tab so that it can rest whole at the right edge
        float contentLeft = 0;
    };
    std::optional<Strip> Measure() const;
    // Measured with the layout brought up to date and the end's room given, any fling stopped.
    std::optional<Strip> MeasureAtRest();
    // Gives the content its room at the end; true when that changed the layout.
    bool FitEnd(const Strip& strip) const;
    // The offset to rest at, from a wanted offset, or for the kept tab when there is one.
    float RestFor(const Strip& strip, float wanted) const;
    void MoveTo(float from, float target);
    void SetOffset(const Strip& strip, float offset) const;
    engine::ScrollRect* Scroll() const;
    engine::GridLayoutGroup* Grid() const;

    engine::ObjectHandle _kept;
    bool _moving = false;
    float _from = 0;
    float _to = 0;
    float _elapsed = 0;
    std::optional<float> _lastOffset;
};

} // namespace PVA::GUI
