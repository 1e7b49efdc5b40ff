/*
 * Keeps one set of handlers and gives it to each row bound, which works because a row passes
 * itself as the argument. Four become click subscriptions, while reset is stored on the row for
 * the attached selector to trigger.
 */
#include "panels/contextmenu/ContextMenuPanelItemCallbacks.h"

#include "panels/contextmenu/ContextMenuPanelItemView.h"

namespace PVA::GUI {

ContextMenuPanelItemCallbacks::ContextMenuPanelItemCallbacks(Action expand, Action iconSelect, Action remove, Action clearCaption, Action reset)
    : expand_(std::move(expand)), iconSelect_(std::move(iconSelect)), delete_(std::move(remove)), clearCaption_(std::move(clearCaption)),
      reset_(std::move(reset))
{
}

void ContextMenuPanelItemCallbacks::Bind(ContextMenuPanelItemView& row) const
{
    row.SubscribeToExpand(expand_);
    row.SubscribeToIconSelect(iconSelect_);
    row.SubscribeToDelete(delete_);
    row.SubscribeToClearInput(clearCaption_);
    row.SetResetAction(reset_);
}

} // namespace PVA::GUI
