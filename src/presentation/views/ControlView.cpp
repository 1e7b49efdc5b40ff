/*
 * Connects a control's scene objects to its facade: pointer events go out through commands, and
 * drags are also passed to the scroll views around the control. Views are pooled, so a life runs
 * from Initialize, which clears the commands and looks up the images, to Dispose, which restores
 * the defaults and hands the view back. Component lookups survive between rents, while commands
 * and the selection border do not. A control made for a popup is destroyed instead of pooled.
 */
#include "presentation/views/ControlView.h"
#include "presentation/grid/SelectedControlBorderProvider.h"
#include "presentation/grid/SelectedControlBorderView.h"

#include "engine/log/PlatformLog.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SvgImage.h"
#include "engine/scene/text/Text.h"
#include "model/controls/ControlModel.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/ControlScalableObjects.h"
#include "presentation/views/ControlViewPool.h"
#include "toolkit/gui/ripple/UiRipple.h"

#include <exception>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

namespace {

void SetObjectActive(const engine::ObjectHandle& object, bool active)
{
    if (engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

} // namespace

// Commands, cached lookups, the dummy flag and the selection border are left out, because they
// belong to the source view's current use. The copied handles still point at the source's objects
// until RemapReferences runs.
ControlView::ControlView(const ControlView& other)
    : SceneFacadeView(other), RectObject(other.RectObject), ViewBase(other.ViewBase), PropertyObject(other.PropertyObject),
      Blocked(other.Blocked), OuterText(other.OuterText), ScaleObjects(other.ScaleObjects), BackgroundProp(other.BackgroundProp),
      ImageSourceProp(other.ImageSourceProp), ImageSourceIconProp(other.ImageSourceIconProp), BorderProp(other.BorderProp),
      RippleVfx(other.RippleVfx), controlType_(other.controlType_)
{
}

void ControlView::RemapReferences(const engine::CloneMap& map)
{
    // Swaps each handle for its counterpart in the clone. A new reference field has to be added
    // both here and in the copy constructor, or the clone would lose it or act on the source's
    // object.
    for (engine::ObjectHandle* object : {&RectObject, &ViewBase, &PropertyObject, &Blocked, &BackgroundProp, &ImageSourceProp,
                                         &ImageSourceIconProp, &BorderProp}) {
        *object = map.Map(object->Get());
    }
    OuterText = map.MapComponent(OuterText.Get());
    ScaleObjects = map.MapComponent(ScaleObjects.Get());
    RippleVfx = map.MapComponent(RippleVfx.Get());
}

engine::RectTransform* ControlView::Rect() const
{
    engine::SceneObject* rect = RectObject.Get();
    return rect ? &rect->Transform() : nullptr;
}

// Switches the ViewBase object rather than the view's owner.
void ControlView::Enable(bool enable)
{
    SetObjectActive(ViewBase, enable);
}

ControlView::PointerCommand& ControlView::Command(Pointer which)
{
    auto& command = commands_[static_cast<std::size_t>(which)];
    // Made on first request, so events nobody asked for cost nothing. Initialize destroys the
    // commands, so a reference returned here must not be kept across rents.
    if (!command) {
        command = std::make_unique<PointerCommand>();
    }
    return *command;
}

void ControlView::Publish(Pointer which, engine::PointerEventData& data)
{
    // The slot is tested first because Command would create a missing one.
    if (IsTriggersEnabled && commands_[static_cast<std::size_t>(which)]) {
        Command(which).Execute(&data);
    }
}

void ControlView::OnPointerEnter(engine::PointerEventData& data) { Publish(Pointer::Enter, data); }
void ControlView::OnPointerExit(engine::PointerEventData& data) { Publish(Pointer::Exit, data); }
void ControlView::OnPointerDown(engine::PointerEventData& data) { Publish(Pointer::Down, data); }
void ControlView::OnPointerUp(engine::PointerEventData& data) { Publish(Pointer::Up, data); }

void ControlView::OnPointerClick(engine::PointerEventData& data)
{
    // A release that ends a drag is not a click.
    if (!data.dragging) {
        Publish(Pointer::Click, data);
    }
}

void ControlView::OnBeginDrag(engine::PointerEventData& data)
{
    // The view's own command runs first. The forwarding does not depend on IsTriggersEnabled, so a
    // list still scrolls when dragged by a control whose triggers are off.
    Publish(Pointer::BeginDrag, data);
    ForwardToScrollViews(Pointer::BeginDrag, data);
}

void ControlView::OnDrag(engine::PointerEventData& data)
{
    Publish(Pointer::Drag, data);
    ForwardToScrollViews(Pointer::Drag, data);
}

void ControlView::OnEndDrag(engine::PointerEventData& data)
{
    Publish(Pointer::EndDrag, data);
    ForwardToScrollViews(Pointer::EndDrag, data);
}

void ControlView::ForwardToScrollViews(Pointer which, engine::PointerEventData& data)
{
    // A handler may destroy objects; the handles skip what went away.
    std::vector<engine::Handle<engine::ScrollRect>> scrolls;
    for (engine::ScrollRect* scroll : Owner().GetComponentsInParent<engine::ScrollRect>()) {
        scrolls.emplace_back(scroll);
    }
    for (const auto& handle : scrolls) {
        engine::ScrollRect* scroll = handle.Get();
        if (!scroll || !scroll->IsActiveAndEnabled()) {
            continue;
        }
        switch (which) {
        case Pointer::BeginDrag:
            // The scroll view gets its preparation call here, right before the drag begins, since
            // this view forwards nothing earlier.
            scroll->OnInitializePotentialDrag(data);
            scroll->OnBeginDrag(data);
            break;
        case Pointer::Drag:
            scroll->OnDrag(data);
            break;
        // Only the three drag handlers call this, so what remains is EndDrag.
        default:
            scroll->OnEndDrag(data);
            break;
        }
    }
}

void ControlView::Initialize()
{
    // Dispose may follow ConfigureControlFacade or an earlier rent, so the flag is set again for
    // each use.
    IsTriggersEnabled = true;
    // Drops the listeners of the previous control, which would otherwise react to touches on the
    // new one.
    for (auto& command : commands_) {
        command.reset();
    }
    // A pooled view is initialised at every rent: the lookups of an earlier rent still serve.
    ComponentExtend::FindOn(ImageSourceProp.Get(), imageSourceImage_);
    // The results are kept in the handles. SetImageSourceAlpha and ClearImageSource read only the
    // handle filled above and do nothing while it is empty.
    ComponentExtend::FindOn(ImageSourceIconProp.Get(), imageSourceIconImage_);
    SetScrollContentLocalPos({0, 0, 0});
}

engine::SceneObject* ControlView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    switch (property) {
    case PropertyType::Border:
        return BorderProp.Get();
    case PropertyType::Background:
        // A background picture and its tint go to the image source among the properties.
        if (attribute == AttributeType::ImageSource || attribute == AttributeType::ImageColor) {
            return PropertyObject.Get();
        }
        return BackgroundProp.Get();
    case PropertyType::Corner:
        // Corners are drawn by the background object, so both properties share it.
        return BackgroundProp.Get();
    case PropertyType::Icon:
        return ImageSourceIconProp.Get();
    default:
        // Null tells the caller that the property has no object of its own here.
        return nullptr;
    }
}

engine::Canvas* ControlView::BlockedCanvas()
{
    // Asked at every rent: a pooled view keeps what an earlier rent found.
    return ComponentExtend::FindOn(Blocked.Get(), blockedCanvas_);
}

void ControlView::EnableBackgroundRaycaster(bool enable)
{
    if (engine::Image* image = ComponentExtend::FindOn(BackgroundProp.Get(), backgroundImage_)) {
        image->SetRaycastTarget(enable);
    }
}

// Turns the view into a picture that ignores touches: no graphic is hit, and no command runs even
// if an event arrives.
void ControlView::ConfigureControlFacade()
{
    DisableGraphicsRaycast();
    IsTriggersEnabled = false;
}

void ControlView::DisableGraphicsRaycast()
{
    try {
        for (engine::Graphic* graphic : Owner().GetComponentsInChildren<engine::Graphic>()) {
            graphic->SetRaycastTarget(false);
        }
    } catch (const std::exception&) {
        // A preview without graphics is as good as one that ignores touches.
    }
}

void ControlView::EnableProps(bool enable) { SetObjectActive(PropertyObject, enable); }
void ControlView::SetupViewForMainPanel() { SetObjectActive(PropertyObject, false); }
void ControlView::EnableBorder(bool enable) { SetObjectActive(BorderProp, enable); }

void ControlView::SetImageSourceAlpha(float alpha)
{
    if (engine::Image* image = imageSourceImage_.Get()) {
        image->SetAlpha(alpha);
    }
}

void ControlView::SetDummyMod()
{
    SetImageSourceAlpha(0.5F);
    // Remembered so that Dispose knows to undo the half transparency before the view is reused.
    dummyMode_ = true;
}

void ControlView::RevertDummyMod()
{
    SetImageSourceAlpha(1);
    dummyMode_ = false;
}

void ControlView::ClearImageSource()
{
    // Without this the next control to rent the view could show the previous picture or its tint.
    if (engine::Image* image = imageSourceImage_.Get()) {
        image->SetSprite(nullptr);
        image->SetColor(engine::Color::White());
        image->SetPreserveAspect(true);
    }
}

void ControlView::Dispose()
{
    try {
        // The resets come before the pool gets the view, because it may be rented again from then
        // on. They undo what a control can have changed: border, insets, scale, texts, overlay,
        // raycasts and image.
        IsTriggersEnabled = true;
        ReturnSelectedBorder();
        if (engine::SceneObject* properties = PropertyObject.Get()) {
            // Leaves a margin of one unit on every side of the properties, measured from the
            // anchors.
            properties->Transform().SetOffsetMax({-1, -1});
            properties->Transform().SetOffsetMin({1, 1});
        }
        if (ControlScalableObjects* scale = ScaleObjects.Get()) {
            scale->ResetToDefault();
        }
        ResetTextViewToDefault();
        SetObjectActive(Blocked, false);
        EnableBorder(true);
        EnableBackgroundRaycaster(true);
        if (dummyMode_) {
            RevertDummyMod();
        }
        SetScrollContentLocalPos({0, 0, 0});
        SetImageSourceAlpha(1);
        Enable(true);
        ClearImageSource();
        // Asked while the facade is still attached, because only its control knows whether it was
        // made for a popup.
        const auto facade = FacadeReference();
        const auto control = facade ? facade->Control() : nullptr;
        if (!ComponentExtend::IsDisposed(this) && control && control->IsControlForPopup) {
            SetDisposed(true);
            DestroyOwnObject();
            // Returns before the pool is reached, so it never holds a view whose object is being
            // destroyed.
            return;
        }
        // A view is reused under the key it is rented by: the template's type.
        if (ControlViewPool* pool = ControlViewPool::Instance()) {
            pool->Return(controlType_, *this);
        }
        // Detaches the view from its control, so it no longer keeps a facade it does not show.
        facade_.reset();
    } catch (const std::exception& error) {
        // An error ends the remaining steps and is logged, not passed on to the caller.
        engine::PlatformLog::WriteException("ControlView", error.what(), {});
    }
}

// A pooled view must not carry a frame lent to its earlier control.
void ControlView::ReturnSelectedBorder()
{
    if (SelectedControlBorderView* border = SelectedBorderView.Get()) {
        if (auto* provider = SelectedControlBorderProvider::Instance()) {
            provider->Return(*border);
        }
        // Cleared even when there is no provider, so the handle never carries over to the next
        // control.
        SelectedBorderView = nullptr;
    }
}

} // namespace PVA::GUI
