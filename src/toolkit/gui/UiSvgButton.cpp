/*
 * Links a vector icon and a full-mask ripple to the shared pointer handling. SetState stores the
 * state and switches the ripple but leaves the colour alone; UpdateState then colours the icon
 * from the stored state, so it is called after SetState.
 */
#include "toolkit/gui/UiSvgButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx_FullMask.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

void UiSvgButton::RemapReferences(const engine::CloneMap& map)
{
    _icon = map.MapComponent(_icon.Get());
    _ripple = map.MapComponent(_ripple.Get());
}

void UiSvgButton::SetState(InteractableComponentStateType state)
{
    _state = state;
    // Must follow the assignment, since EnableRipple decides by _state.
    EnableRipple(_ripple.Get());
}

void UiSvgButton::PassDownToRipples(engine::PointerEventData& data)
{
    PressRipple(_ripple.Get(), data, true);
}

void UiSvgButton::PassUpToRipples(engine::PointerEventData& data)
{
    PressRipple(_ripple.Get(), data, false);
}

void UiSvgButton::SetIcon(std::shared_ptr<const engine::SvgIcon> sprite)
{
    if (auto* icon = _icon.Get()) {
        icon->SetIcon(std::move(sprite));
    }
}

void UiSvgButton::UpdateState()
{
    if (auto* icon = _icon.Get()) {
        icon->SetColor(ThemeRules::GlobalIconColor(_state));
    }
}

} // namespace PVA::GUI
