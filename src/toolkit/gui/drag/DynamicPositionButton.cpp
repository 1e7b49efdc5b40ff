/*
 * Runs a floating button on two gesture recognisers, one for taps and one for pans, that both
 * watch the same object. The pan handler moves the button and marks it as being dragged; the tap
 * handler reads that mark and the highest finger count seen before it raises OnClick.
 * CustomFactory builds the button from a view and calls Constructor(), which has to happen before
 * Start() registers the recognisers with the gesture host. DropGestures() undoes that
 * registration.
 */
#include "toolkit/gui/drag/DynamicPositionButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/TapGestureRecognizer.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "toolkit/gui/scalers/GuiComponentScaler.h"

#include <algorithm>
#include <stdexcept>

namespace PVA::GUI {

// The copy constructor takes over handles to the original's children; this turns them towards the
// clone's own.
void DynamicPositionButton::RemapReferences(const engine::CloneMap& map)
{
    Image = map.MapComponent(Image.Get());
    Background = map.MapComponent(Background.Get());
    Label = map.MapComponent(Label.Get());
}

// Has to run on each clone, since the copy constructor leaves out the helper, the host and the
// scaler. The scaler is looked for on the button's own object only.
void DynamicPositionButton::Constructor(const IGuiScreenHelper& screenHelper, engine::GestureHost* gestureHost)
{
    _screenHelper = &screenHelper;
    _gestureHost = gestureHost;
    _scaler = Owner().GetComponent<GuiComponentScaler>();
}

void DynamicPositionButton::Start()
{
    _tap = std::make_shared<engine::TapGestureRecognizer>();
    // TapStateUpdated() needs the Began state to start its finger count.
    _tap->SetSendBeginState(true);
    // A second finger is tracked, so that a two-finger tap can be refused.
    _tap->SetNumberOfTouchesToTrack(1, 2);
    _tap->SetView(&Owner());
    _tapState = _tap->StateUpdated([this](engine::GestureRecognizer& g) { TapStateUpdated(g); });
    _pan = std::make_shared<engine::PanGestureRecognizer>();
    _pan->SetThresholdUnits(kPanThreshold);
    _pan->SetClearTrackedTouchesOnEndOrFail(true);
    _pan->SetView(&Owner());
    _panState = _pan->StateUpdated([this](engine::GestureRecognizer& g) { PanStateUpdated(g); });
    if (_gestureHost) {
        _gestureHost->AddGesture(_tap);
        _gestureHost->AddGesture(_pan);
    }
    // Starts at a fifth of its size and bounces up to full scale within half a second.
    Transform().SetLocalScale({0.2f, 0.2f, 0});
    _appear = engine::TweenExtensions::LocalScale(TweenHandlerStaticFactory::Manager(), Transform(), {1, 1, 1}, kAppearSeconds);
    _appear->SetEase(engine::Ease::OutBounce);
}

void DynamicPositionButton::Update()
{
    // Fingers lift one frame apart, so the tap's own count at its end can miss the second one.
    if (_tap && _tapTouchesPeak > 0) {
        _tapTouchesPeak = std::max(_tapTouchesPeak, _tap->TrackedTouchCount());
    }
}

float DynamicPositionButton::Size() const
{
    const auto* scaler = _scaler.Get();
    return scaler ? scaler->ActualComponentSize() : 0.f;
}

void DynamicPositionButton::Dispose()
{
    // The gestures are dropped right away and not left to OnDestroy(), so the button stops
    // reacting to touches as soon as it is disposed of.
    GetScene().Destroy(Owner());
    DropGestures();
}

// Called by both Dispose() and OnDestroy(). The first call leaves the recognisers null, so the
// loop of a second one finds nothing to remove.
void DynamicPositionButton::DropGestures()
{
    for (auto* g : {static_cast<engine::GestureRecognizer*>(_tap.get()), static_cast<engine::GestureRecognizer*>(_pan.get())}) {
        // Asked of the recogniser: a host that went first has already let it go.
        if (auto* host = g ? g->Host() : nullptr) {
            host->RemoveGesture(*g);
        }
    }
    _tapState.Dispose();
    _panState.Dispose();
    _tap.reset();
    _pan.reset();
}

void DynamicPositionButton::PanStateUpdated(engine::GestureRecognizer& pan)
{
    switch (pan.State()) {
    case engine::GestureState::Began:
        State = ButtonState::Paning;
        break;
    case engine::GestureState::Executing:
        // Follows the finger only after a Began has been seen.
        if (State == ButtonState::Paning && _screenHelper) {
            const engine::Vector2 gui = _screenHelper->ScreenPosToGui(Core::Utils::InputUtils::GetInputPosition(GetScene()));
            Transform().SetLocalPosition({gui.x, gui.y, 0});
        }
        break;
    case engine::GestureState::Ended:
    case engine::GestureState::Cancelled: // a pan taken away must not leave the button unclickable
        State = ButtonState::None;
        break;
    default:
        break;
    }
}

void DynamicPositionButton::TapStateUpdated(engine::GestureRecognizer& tap)
{
    // Read before the peak is reset below: a peak of 2 with one finger left at the end still gives
    // 2, and the tap is refused.
    const int touches = std::max(_tapTouchesPeak, tap.TrackedTouchCount());
    if (tap.State() == engine::GestureState::Began) {
        _tapTouchesPeak = tap.TrackedTouchCount();
        return;
    }
    _tapTouchesPeak = 0;
    // A click needs one finger, a tap that ended properly, and no drag under way.
    if (touches > 1 || tap.State() != engine::GestureState::Ended || State != ButtonState::None) {
        return;
    }
    OnClick.Invoke();
}

DynamicPositionButton& DynamicPositionButton::CustomFactory::Create(engine::SceneObject* parent)
{
    engine::SceneObject& object = scene_.Instantiate(view_, parent);
    auto* button = object.GetComponent<DynamicPositionButton>();
    if (!button) {
        // The object made from the view is removed before the throw, so a failed call leaves
        // nothing in the scene.
        scene_.DestroyImmediate(object);
        throw std::logic_error("the floating button's view " + view_.name + " has no button");
    }
    button->Constructor(screenHelper_, &gestureHost_);
    return *button;
}

// Builds a real button without a parent and destroys it at once. Only std::logic_error and types
// derived from it count as a no; other exceptions reach the caller.
bool DynamicPositionButton::CustomFactory::Validate()
{
    try {
        scene_.DestroyImmediate(Create().Owner());
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

engine::ViewTemplate DynamicPositionButton::DefaultView()
{
    return {"FloatingButton", [](engine::SceneObject& root) {
                root.Transform().SetSizeDelta({56, 56});
                auto& background = root.AddComponent<engine::Image>();
                background.SetSprite(engine::Sprite::Create(MerrowinLab::Utils::TextureStaticFactory::CreateCircleTexture(
                    engine::Color::White(), 64, 64, 32, 32, 32)));
                auto& icon = root.GetScene().CreateObject("Icon", &root);
                icon.Transform().SetSizeDelta({32, 32});
                auto& image = icon.AddComponent<engine::Image>();
                // The icon takes no touches itself, so those over it can reach the background
                // behind.
                image.SetRaycastTarget(false);
                auto& text = root.GetScene().CreateObject("Label", &root);
                text.Transform().StretchToFill();
                auto& label = text.AddComponent<UiLabel>();
                label.SetAlignment(engine::TextAnchor::MiddleCenter);
                // Sits on the root because Constructor() searches there; without it Size() would
                // return 0.
                root.AddComponent<GuiComponentScaler>();
                auto& button = root.AddComponent<DynamicPositionButton>();
                button.Background = background;
                button.Image = image;
                button.Label = label;
            }};
}

} // namespace PVA::GUI
