/*
 * Looks up the image and button on its own object at each enable, shows the picture for the
 * current state, then flips state and picture on each click.
 */
#include "toolkit/gui/SwitchGuiStateView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Button.h"

namespace PVA::GUI {

void SwitchGuiStateView::OnEnable()
{
    _pic = Owner().GetComponent<engine::Image>();
    _switcher = Owner().GetComponent<Button>();
    // Needed here because IsEditor may have been set before enabling.
    Show();
    if (auto* button = _switcher.Get()) {
        _click = button->OnClick.Subscribe([this] {
            IsEditor = !IsEditor;
            Show();
        });
    }
}

void SwitchGuiStateView::Show()
{
    if (auto* pic = _pic.Get()) {
        pic->SetSprite(IsEditor ? EditorSprite : ViewSprite);
    }
}

} // namespace PVA::GUI
