#pragma once

#include "presentation/views/ControlView.h"

namespace engine {
class RectMask2D;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// A control view with a scroll view, a scroll content for its children and a cell-grid view.
class PanelView : public ControlView {
public:
    using ControlView::ControlView;
    PanelView(const PanelView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PanelView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle ScrollContent;
    engine::Handle<engine::ScrollRect> ScrollRectView;
    engine::Handle<GridView> GridViewRef;

    bool HasScrollRect() const override;
    bool IsScrollRectEnabled() const override;
    void EnableScrollRect(bool enable) override;
    float GetScrollNormalizedPos(Core::Models::Orientation orientation) const override;
    void NormalizeScrollPosAuto(Core::Models::Orientation orientation) override;
    void NormalizeScrollPos(Core::Models::Orientation orientation, float value) override;
    void SetScrollContentLocalPos(engine::Vector3 position) override;
    void SetScrollContentSizeDelta(engine::Vector2 size) override;
    void SetScrollRectSizeDelta(engine::Vector2 size) override;
    void EnableScrollRectMask(bool enabled) override;
    // Vertical only: centres the target in the viewport, within the scroll range.
    void TryScrollToChildren(ControlView& target, Core::Models::Orientation orientation) override;
    engine::Vector2 ScrollViewportSize() const override;
    engine::Vector2 ScrollContentSize() const override;
    std::vector<engine::SceneObject*> GetScrollContentChildren() const override;
    engine::SceneObject* GetContentBaseTransform() const override;
    void SetScrollDirection(Core::Models::Orientation orientation) override;
    GridView* GetGridView() override;
    void EnableBackgroundRaycaster(bool enable) override;
    void SetGridRaycastable(bool raycastable) override;
    void Dispose() override;

    // Whether the scroll view already scrolls along the orientation.
    bool IsAlreadyInThisOrientation(Core::Models::Orientation orientation) const;

protected:
    engine::ScrollRect* LiveScroll() const;

private:
    // The scroll view's mask, found once: a pooled view sets it at every rent.
    engine::Handle<engine::RectMask2D> scrollMask_;
};

} // namespace PVA::GUI
