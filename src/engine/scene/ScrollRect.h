#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"

namespace engine {

class CloneMap;

// A scroll view: drags move `content` inside `viewport` (this object's rect when there is none).
// Elastic movement lets the content pass the edges with a rubber-band feel and springs back;
// clamped stops at the edges; unrestricted lets it go anywhere. After a drag the content keeps
// its velocity, slowing by decelerationRate per second, when inertia is on.
// Normalised positions are 0 at the left / bottom and 1 at the right / top.
// Other components may forward drags to it by calling its handler methods.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void RemapReferences(const CloneMap& map) override;

    SceneObject* Content() const { return content_.Get(); }
    void SetContent(SceneObject* content) { content_ = ObjectHandle(content); }
    SceneObject* Viewport() const { return viewport_.Get(); }
    void SetViewport(SceneObject* viewport) { viewport_ = ObjectHandle(viewport); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { velocity_ = {}; }

    // Called with the normalised position whenever the content, the view or the bounds moved.
    Signal<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    RectTransform& ViewRect() const;
    void UpdateBounds();
    Rect ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis);
    void UpdatePrevData();

    ObjectHandle content_;
    ObjectHandle viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Rect viewBounds_;
    Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevData_ = false;
    Signal<Vector2> onValueChanged_;
};

} // namespace engine
