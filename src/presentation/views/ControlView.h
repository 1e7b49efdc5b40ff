#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "model/enums/AttributeType.h"
#include "model/enums/ControlType.h"
#include "model/enums/Orientation.h"
#include "model/enums/PropertyType.h"
#include "presentation/views/SceneFacadeView.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Canvas;
class Image;
class PointerEventData;
class SvgImage;
class Text;
} // namespace engine

namespace PVA::GUI {

class ControlFacade;
class ControlScalableObjects;
class SelectedControlBorderView;
class UiRipple;

// The view of one control, driven by its facade. It re-publishes pointer events as commands for
// the control's input trigger, passes drags on to the scroll views above it, and names the
// sub-objects that properties are drawn on. On dispose it resets itself and goes back to the
// pool. Every operation skips a template reference that is missing or destroyed.
class ControlView : public SceneFacadeView,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IEndDragHandler {
public:
    using PointerCommand = engine::ReactiveCommand<engine::PointerEventData*>;
    enum class Pointer { BeginDrag, EndDrag, Drag, Enter, Exit, Down, Click, Up, Count };

    explicit ControlView(Core::Models::ControlType type = Core::Models::ControlType::None) : controlType_(type) {}
    ControlView(const ControlView& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Template references.
    engine::ObjectHandle RectObject;
    engine::ObjectHandle ViewBase;
    engine::ObjectHandle PropertyObject;
    engine::ObjectHandle Blocked;
    engine::Handle<engine::Text> OuterText;
    engine::Handle<ControlScalableObjects> ScaleObjects;
    engine::ObjectHandle BackgroundProp;
    engine::ObjectHandle ImageSourceProp;
    engine::ObjectHandle ImageSourceIconProp;
    engine::ObjectHandle BorderProp;
    // The press ripple under the finger; the facade switches it on for the kinds that are pressed.
    engine::Handle<UiRipple> RippleVfx;
    // The editor's selection frame while the control is selected; a copy holds none.
    engine::Handle<SelectedControlBorderView> SelectedBorderView;

    Core::Models::ControlType ControlType() const { return controlType_; }
    engine::RectTransform* Rect() const;
    bool IsTriggersEnabled = true;

    // Null once the facade is gone.
    std::shared_ptr<ControlFacade> FacadeReference() const { return facade_.lock(); }
    void SetFacadeReference(const std::shared_ptr<ControlFacade>& facade) { facade_ = facade; }
    // Dropped by Initialize, so an earlier facade's subscribers hear nothing more; made on first use.
    PointerCommand& Command(Pointer which);

    engine::Image* ImageSourceImage() const { return imageSourceImage_.Get(); }
    // The disabled overlay's canvas, or null.
    engine::Canvas* BlockedCanvas();
    engine::SvgImage* ImageSourceIconImage() const { return imageSourceIconImage_.Get(); }
    bool IsDummyMode() const { return dummyMode_; }

    // The view contract.
    engine::SceneObject* GetPropertyObject() const override { return PropertyObject.Get(); }
    void Enable(bool enable) override;

    // Pointer handlers.
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // Hooks the kinds fill in; the base does nothing or answers a neutral value.
    virtual void Initialize();
    // The sub-object a property is drawn on, or null.
    virtual engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const;
    // Resets the view and hands it back to the pool; a popup control's view is destroyed.
    void Dispose() override;
    virtual void ResetTextViewToDefault() {}
    virtual void EnableTextViewScroll() {}
    virtual void EnableTextScroll(bool /*enable*/) {}
    virtual std::vector<engine::SceneObject*> GetScrollContentChildren() const { return {}; }
    // Where child control views go; null for a view without content.
    virtual engine::SceneObject* GetContentBaseTransform() const { return nullptr; }
    virtual void EnableScrollRect(bool /*enable*/) {}
    virtual bool HasScrollRect() const { return false; }
    virtual bool IsScrollRectEnabled() const { return false; }
    virtual float GetScrollNormalizedPos(Core::Models::Orientation /*orientation*/) const { return 0; }
    virtual void NormalizeScrollPosAuto(Core::Models::Orientation /*orientation*/) {}
    virtual void NormalizeScrollPos(Core::Models::Orientation /*orientation*/, float /*value*/) {}
    virtual void EnableBackgroundRaycaster(bool enable);
    virtual void SetGridRaycastable(bool /*raycastable*/) {}
    virtual void SetScrollContentLocalPos(engine::Vector3 /*position*/) {}
    virtual void SetScrollDirection(Core::Models::Orientation /*orientation*/) {}
    virtual void SetScrollContentSizeDelta(engine::Vector2 /*size*/) {}
    virtual void SetScrollRectSizeDelta(engine::Vector2 /*size*/) {}
    virtual void EnableScrollRectMask(bool /*enabled*/) {}
    virtual void TryScrollToChildren(ControlView& /*target*/, Core::Models::Orientation /*orientation*/) {}
    virtual engine::Vector2 ScrollViewportSize() const { return {}; }
    virtual engine::Vector2 ScrollContentSize() const { return {}; }
    virtual void SetFontFixerScaleToFit(bool /*scaleToFit*/) {}
    GridView* GetGridView() override { return nullptr; }

    // Preview copies that must not react to touches.
    void ConfigureControlFacade();
    void DisableGraphicsRaycast();
    void EnableProps(bool enable);
    void SetupViewForMainPanel();
    void EnableBorder(bool enable);
    void SetDummyMod();
    void RevertDummyMod();
    void ClearImageSource();

private:
    void Publish(Pointer which, engine::PointerEventData& data);
    // Begin drag, drag or end drag on every enabled scroll view from this object upward.
    void ForwardToScrollViews(Pointer which, engine::PointerEventData& data);
    void SetImageSourceAlpha(float alpha);
    void ReturnSelectedBorder();

    Core::Models::ControlType controlType_;
    std::weak_ptr<ControlFacade> facade_;
    std::array<std::unique_ptr<PointerCommand>, static_cast<std::size_t>(Pointer::Count)> commands_;
    engine::Handle<engine::Image> imageSourceImage_;
    engine::Handle<engine::SvgImage> imageSourceIconImage_;
    engine::Handle<engine::Image> backgroundImage_;
    engine::Handle<engine::Canvas> blockedCanvas_;
    bool dummyMode_ = false;
};

} // namespace PVA::GUI
