/*
 * Builds one selection frame as a template, gives it to a pool and lends the pool's frames to
 * controls. The constructor creates an inactive pool base, builds the template under it and passes
 * both to the pool. Get rents a frame, gives it the screen, hangs it in the selection layer above
 * the control or directly under the control, and activates it; Return takes those steps back. The
 * frame's place in the tree is the only record of where it was lent, so a borrower must leave it
 * there until Return.
 */
#include "presentation/grid/SelectedControlBorderProvider.h"

#include "engine/scene/EventTrigger.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SvgIcon.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "presentation/grid/SelectionLayer.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"

namespace PVA::GUI {
namespace {

using engine::SceneObject;
using Circle = SelectedControlBorderView::Circle;

// Created on the first call and shared by every dot and handle from then on.
std::shared_ptr<const engine::SvgIcon> Dot()
{
    static const auto icon = std::make_shared<const engine::SvgIcon>(engine::SvgIcon{
        "selection-circle", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><circle cx="12" cy="12" r="11" fill="#ffffff" stroke="#0b1a24" stroke-width="2"/></svg>)",
        {24, 24}});
    return icon;
}

// Both anchors sit on the same point of the parent, so the size delta is the object's actual size
// whatever the parent measures, and the central pivot puts its middle on that point.
SceneObject& Centred(SceneObject& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size)
{
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.Transform().SetAnchorMin(anchor);
    object.Transform().SetAnchorMax(anchor);
    object.Transform().SetPivot({0.5F, 0.5F});
    object.Transform().SetSizeDelta(size);
    return object;
}

// The image takes no raycasts, so what is drawn never stands in the way of a press; the touch
// areas do that work.
engine::SvgImage& DotImage(SceneObject& object, engine::Color color)
{
    auto& image = object.AddComponent<engine::SvgImage>();
    image.SetIcon(Dot());
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// An outline of `width` along the inside of the object's rectangle.
void Outline(SceneObject& object, float width, engine::Color color)
{
    // Only the sliced sprite's border is drawn, its centre left open. The multiplier is the
    // inverse of the width, so the border thickens in proportion: a width of 2 gives 0.5, a width
    // of 6 about 0.17.
    auto& outline = object.AddComponent<engine::Image>();
    outline.SetSprite(ControlViewTemplates::FrameSprite());
    outline.SetType(engine::Image::Type::Sliced);
    outline.SetFillCenter(false);
    outline.SetPixelsPerUnitMultiplier(1 / width);
    outline.SetColor(color);
    outline.SetRaycastTarget(false);
}

// The frame's outline on a dark band one frame width wider on each side, so it reads on a control
// of the selection's own colour; eight circles on its corners and edge centres, each ringed dark
// the same way, and the resize handle with its touch area, which catches the press before the
// control does.
SelectedControlBorderView& BuildTemplate(SceneObject& base, const SelectedControlBorderProvider::Look& look)
{
    SceneObject& root = base.GetScene().CreateObject("SelectedControlBorderView", &base);
    root.Transform().StretchToFill();
    // Created before the frame, because later siblings draw over earlier ones. With a frame width
    // of 2, the band starts 2 outside the control's edge and is 6 thick, so it ends 4 inside; the
    // frame covers the middle 2 and leaves 2 of dark on either side.
    SceneObject& band = root.GetScene().CreateObject("FrameContrast", &root);
    band.Transform().StretchToFill();
    band.Transform().SetOffsetMin({-look.frameWidth, -look.frameWidth});
    band.Transform().SetOffsetMax({look.frameWidth, look.frameWidth});
    Outline(band, 3 * look.frameWidth, SelectedControlBorderProvider::ContrastColor);
    SceneObject& frame = root.GetScene().CreateObject("Frame", &root);
    frame.Transform().StretchToFill();
    Outline(frame, look.frameWidth, look.color);
    auto& view = root.AddComponent<SelectedControlBorderView>();
    static constexpr std::array<std::pair<Circle, engine::Vector2>, Circle::CircleCount> places{{
        {Circle::ResizeTopLeftTrigger, {0, 1}}, {Circle::ResizeTopRightTrigger, {1, 1}}, {Circle::ResizeBotLeftTrigger, {0, 0}}, {Circle::ResizeBotRightTrigger, {1, 0}},
        {Circle::ResizeTopCenterTrigger, {0.5F, 1}}, {Circle::ResizeBotCenterTrigger, {0.5F, 0}}, {Circle::ResizeMiddleLeft, {0, 0.5F}}, {Circle::ResizeMiddleRight, {1, 0.5F}},
    }};
    // Each circle is stored under its enum value, so the order of `places` doesn't matter. The
    // circle object has the size of the touch area and draws nothing itself; the smaller dot is
    // its child, and KeepCirclesInSight relies on this when it measures the children.
    for (const auto& [which, anchor] : places) {
        SceneObject& circle = Centred(root, "Circle" + std::to_string(which), anchor, look.touchAreaSize);
        SceneObject& dot = Centred(circle, "Dot", {0.5F, 0.5F}, look.circleSize);
        DotImage(dot, look.color);
        auto& circleView = circle.AddComponent<SelectionCircleView>();
        circleView._interactableArea = &circle;
        view.Circles[which] = &circleView;
    }
    // Anchored at its centre: once a corner adopts it, its anchored position is its offset from that corner.
    SceneObject& handle = Centred(root, "ResizeCircle", {0.5F, 0.5F}, look.resizeCircleSize);
    DotImage(handle, look.color);
    // A fully clear image that still takes raycasts makes the area to hit larger than the handle
    // that is seen, 48 against 20 units by default. The trigger itself sits on the handle, the
    // area's parent.
    SceneObject& area = Centred(handle, "TouchArea", {0.5F, 0.5F}, look.touchAreaSize);
    auto& hit = area.AddComponent<engine::Image>();
    hit.SetColor(engine::Color::Clear());
    hit.SetRaycastTarget(true);
    view.ResizeCircle = &handle.AddComponent<engine::EventTrigger>();
    // The handle stays hidden until SetResizeCircleParent shows it, and the root until Get
    // activates it.
    handle.SetActive(false);
    root.SetActive(false);
    return view;
}

} // namespace

// The base is deactivated before anything is built under it, so neither the template nor an idle
// frame is ever active in the scene. The pool comes last, as it needs the finished template.
SelectedControlBorderProvider::SelectedControlBorderProvider(engine::Scene& scene, Look look, const ScreenHelper* screen)
    : look_(look), screen_(screen)
{
    SceneObject& base = scene.CreateObject("SelectedControlBorderPool");
    base.SetActive(false);
    poolBase_ = &base;
    SelectedControlBorderView& original = BuildTemplate(base, look_);
    pool_ = std::make_unique<Merrowin::Utils::ViewObjectPool<SelectedControlBorderView>>(&base, original, PreparedBorders);
}

// Defined here, where SelectedControlBorderView is a complete type; the header only declares it.
SelectedControlBorderProvider::~SelectedControlBorderProvider() = default;

// The screen must be set before Hold, which places the frame at once and reads the screen to do
// so. The frame's scale and offsets are reset after the move, since they may still hold values
// from its last use; zero offsets on stretched anchors make it fill its new parent.
SelectedControlBorderView& SelectedControlBorderProvider::Get(SceneObject& parent)
{
    SelectedControlBorderView& view = pool_->Rent();
    view.SetScreen(screen_);
    SceneObject& object = view.Owner();
    SelectionLayer* layer = SelectionLayer::Above(parent);
    object.SetParent(layer ? &layer->Hold(parent, view) : &parent, false);
    object.Transform().SetLocalScale(engine::Vector3::One());
    object.Transform().SetOffsetMin({0, 0});
    object.Transform().SetOffsetMax({0, 0});
    object.SetActive(true);
    return view;
}

// Holder and layer are looked up first, because the move to the pool base loses the way to them.
// The frame must leave the holder before Release destroys it, or it would go down with it. A frame
// lent directly under a control finds no layer here, and nothing is released.
void SelectedControlBorderProvider::Return(SelectedControlBorderView& view)
{
    SceneObject* holder = view.Owner().Parent();
    SelectionLayer* layer = holder && holder->Parent() ? holder->Parent()->GetComponent<SelectionLayer>() : nullptr;
    if (SceneObject* base = poolBase_.Get()) {
        view.Owner().SetParent(base, false);
    }
    if (layer) {
        layer->Release(*holder);
    }
    // Drops the listener before the frame can be rented again, so a press never reaches the
    // previous borrower.
    view.Clear();
    pool_->Return(view);
}

} // namespace PVA::GUI
