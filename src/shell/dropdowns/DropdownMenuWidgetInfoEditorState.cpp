/*
 * Feeds the widget description editor with the widget from the arguments, brought to one pointer
 * type first, and closes it on exit.
 */
#include "shell/dropdowns/DropdownMenuWidgetInfoEditorState.h"

#include "model/contracts/IWidget.h"
#include "model/widgets/WidgetModel.h"
#include "shell/dropdowns/IDropdownMenuUi.h"

namespace PVA::GUI {

bool DropdownMenuWidgetInfoEditorState::Fill(const std::any& args)
{
    std::shared_ptr<Core::Models::IWidget> widget;
    // std::any_cast matches the exact stored type, so a WidgetModel pointer isn't found as an
    // IWidget pointer and needs its own branch.
    if (const auto* model = std::any_cast<std::shared_ptr<Core::Models::IWidget>>(&args)) {
        widget = *model;
    } else if (const auto* concrete = std::any_cast<std::shared_ptr<Core::Models::WidgetModel>>(&args)) {
        widget = *concrete;
    }
    SetArgs(widget ? std::any(widget) : std::any());
    editor_.UpdateDropdownUi(Args());
    return true;
}

void DropdownMenuWidgetInfoEditorState::BeforeExit() { editor_.CloseMenu(); }

} // namespace PVA::GUI
