/*
 * Places the button under the pointer on every drag event and starts a short scale pulse on every
 * pointer release, whether or not a drag came before it.
 */
#include "toolkit/gui/drag/DraggableButton.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/tween/Tween.h"
#include "engine/scene/tween/TweenExtensions.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"

namespace PVA::GUI {

void DraggableButton::OnDrag(engine::PointerEventData&)
{
    if (!_screenHelper) {
        return;
    }
    const engine::Vector2 gui = _screenHelper->ScreenPosToGui(Core::Utils::InputUtils::GetInputPosition(GetScene()));
    Transform().SetLocalPosition({gui.x, gui.y, 0});
}

void DraggableButton::OnPointerUp(engine::PointerEventData&)
{
    // The old pulse is ended first, so that two tweens do not drive the same scale.
    if (_pulse) {
        _pulse->Kill(true);
    }
    _pulse = engine::TweenExtensions::LocalScale(TweenHandlerStaticFactory::Manager(), Transform(),
                                                 {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds);
    // Two yoyo loops go there and back: from scale 1 to 0.8 in 0.1 s, then to 1 again in another
    // 0.1 s.
    _pulse->SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace PVA::GUI
