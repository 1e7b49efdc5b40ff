/*
 * Styles a button at most once from OnEnable and forwards size and position to its transform.
 */
#include "toolkit/gui/UiThemedButton.h"

#include "engine/scene/RectTransform.h"

namespace PVA::GUI {

void UiThemedButton::OnEnable()
{
    if (!_styled && AutoUpdatesStyle()) {
        UpdateStyle();
    }
    // Set even when the flag was off, so turning the flag on later does not make OnEnable style
    // the button.
    _styled = true;
}

void UiThemedButton::SetSize(const Core::Models::GSize& size) { Transform().SetSizeDelta(size.ToVector2()); }

void UiThemedButton::SetPosition(engine::Vector2 position) { Transform().SetAnchoredPosition(position); }

} // namespace PVA::GUI
