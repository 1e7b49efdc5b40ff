/*
 * Rebuilds the bar for one property: old tabs go first, the back tab is enabled, then the
 * attribute tabs are gathered and shown.
 */
#include "shell/toolbar/ControlAttributesToolBarUpdateSystem.h"

#include "shell/toolbar/AnchoredToolBarBackButton.h"

namespace PVA::GUI {

void ControlAttributesToolBarUpdateSystem::UpdateControlAttributesToolBar()
{
    _callbacks.ClearAndUpdateBar();
    _backButton.EnableBackButton(_settings);
    const auto tabs = _callbacks.GatherEditorTabs(_callbacks.GetAttributeTabs(_property));
    _callbacks.MassiveUpdate(tabs);
}

} // namespace PVA::GUI
