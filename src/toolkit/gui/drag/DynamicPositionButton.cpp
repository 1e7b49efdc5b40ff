#include "toolkit/gui/drag/DynamicPositionButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureHost.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/TapGestureRecognizer.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "toolkit/gui/scalers/GuiComponentScaler.h"

#include <algorithm>

namespace PVA::GUI {

void DynamicPositionButton::RemapReferences(const engine::CloneMap& map)
{
    Image = map.MapComponent(Image.Get());
    Background = map.MapComponent(Background.Get());
    Label = map.MapComponent(Label.Get());
}

void DynamicPositionButton::Constructor(const IGuiScreenHelper& screenHelper, engine::GestureHost* gestureHost)
{
    _screenHelper = &screenHelper;
    _gestureHost = gestureHost;
    _scaler = Owner().GetComponent<GuiComponentScaler>();
}

void DynamicPositionButton::Start()
{
    _tap = std::make_shared<engine::TapGestureRecognizer>();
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
    GetScene().Destroy(Owner());
    DropGestures();
}

void DynamicPositionButton::DropGestures()
{
    for (auto* g : {static_cast<engine::GestureRecognizer*>(_tap.get()), static_cast<engine::GestureRecognizer*>(_pan.get())}) {
        if (g && _gestureHost) {
            _gestureHost->RemoveGesture(*g);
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
    const int touches = std::max(_tapTouchesPeak, tap.TrackedTouchCount());
    if (tap.State() == engine::GestureState::Began) {
        _tapTouchesPeak = tap.TrackedTouchCount();
        return;
    }
    _tapTouchesPeak = 0;
    if (touches > 1 || tap.State() != engine::GestureState::Ended || State != ButtonState::None) {
        return;
    }
    OnClick.Invoke();
}

} // namespace PVA::GUI
