/*
 * Routes a text button's state changes into the theme: SetState stores the state and then
 * restyles, and UpdateStyle hands the button to the global settings before switching its ripple.
 */
#include "toolkit/gui/UiButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

void UiButton::RemapReferences(const engine::CloneMap& map)
{
    _mainGraphic = map.MapComponent(_mainGraphic.Get());
    _overlay = map.MapComponent(_overlay.Get());
    _label = map.MapComponent(_label.Get());
    _rippleVfx = map.MapComponent(_rippleVfx.Get());
}

void UiButton::UpdateStyle()
{
    if (const auto* settings = GlobalUiSettings::Instance()) {
        settings->SetButtonSettings(this);
    }
    // Outside the test above, so the ripple follows the state even when there is no settings
    // instance.
    EnableRipple(_rippleVfx.Get());
}

void UiButton::SetState(InteractableComponentStateType state)
{
    _state = state;
    UpdateStyle();
}

void UiButton::SetText(const std::string& text)
{
    if (auto* label = _label.Get()) {
        label->SetText(text);
    }
}

} // namespace PVA::GUI
