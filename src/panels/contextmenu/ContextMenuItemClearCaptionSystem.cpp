/*
 * Turns a click on a row into a caption change to empty text at that row's index.
 */
#include "panels/contextmenu/ContextMenuItemClearCaptionSystem.h"

#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/IActiveListItemsDistributor.h"

namespace PVA::GUI {

void ContextMenuItemClearCaptionSystem::OnClearCaptionClick(const ContextMenuPanelItemView& row) const { editor_.ChangeCaption(rows_.IndexOf(row), ""); }

} // namespace PVA::GUI
